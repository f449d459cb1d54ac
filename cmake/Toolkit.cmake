# The toolkit: GTK+ 2 by default, GTK 3 with -DFENSTER_GTK=3.  Sets
# FENSTER_GTK_MODULE (the pkg-config module), FENSTER_GTK_REQUIRES (the
# modules the layer needs) and FENSTER_GTK_TARGET (their imported target), the toolkit's warning options, and
# fenster_toolkit_sources().
set(FENSTER_GTK 2 CACHE STRING "The GTK major version to build on: 2 or 3")
set_property(CACHE FENSTER_GTK PROPERTY STRINGS 2 3)
if(NOT FENSTER_GTK MATCHES "^[23]$")
  message(FATAL_ERROR "FENSTER_GTK is 2 or 3, not '${FENSTER_GTK}'")
endif()

find_package(PkgConfig REQUIRED)
set(FENSTER_GTK_MODULE gtk+-${FENSTER_GTK}.0)
# The layer also calls Xlib itself, for windows that other X clients
# destroy: its target carries x11 as well.
set(FENSTER_GTK_REQUIRES "${FENSTER_GTK_MODULE} x11")
pkg_check_modules(GTK${FENSTER_GTK} REQUIRED IMPORTED_TARGET ${FENSTER_GTK_MODULE} x11)
set(FENSTER_GTK_TARGET PkgConfig::GTK${FENSTER_GTK})

# Directory options reach the targets of this directory and the ones below
# it, never those of a parent project.  On GTK 2 the layer is written against
# the whole API, deprecated parts included (GtkCList, GtkCombo, GtkOptionMenu,
# gtk_signal_connect_full); on GTK 3 it uses nothing that 3.24 deprecates, so
# a deprecated call fails the build.
if(FENSTER_GTK EQUAL 2)
  add_compile_options(-Wno-deprecated-declarations)
else()
  add_compile_definitions(GTK_DISABLE_DEPRECATED GDK_DISABLE_DEPRECATED)
endif()

# fenster_toolkit_sources(VAR PATTERN...): the sources that the glob
# patterns name, for this build's toolkit.  A source with a twin of the same
# name in a gtk3/ folder beside it is GTK 2's; a GTK 3 build takes the twin
# in its place.
function(fenster_toolkit_sources var)
  file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
  set(twin_patterns)
  foreach(pattern ${ARGN})
    get_filename_component(dir ${pattern} DIRECTORY)
    get_filename_component(name ${pattern} NAME)
    list(APPEND twin_patterns ${dir}/gtk3/${name})
  endforeach()
  file(GLOB twins CONFIGURE_DEPENDS ${twin_patterns})
  if(FENSTER_GTK EQUAL 3)
    foreach(twin ${twins})
      get_filename_component(dir ${twin} DIRECTORY)
      get_filename_component(name ${twin} NAME)
      get_filename_component(parent ${dir} DIRECTORY)
      list(REMOVE_ITEM sources ${parent}/${name})
    endforeach()
    list(APPEND sources ${twins})
  endif()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()
