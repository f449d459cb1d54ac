# The toolkit: GTK+ 2 by default, GTK 3 with -DFENSTER_GTK=3.  Sets
# FENSTER_GTK_MODULE (the pkg-config module), FENSTER_GTK_REQUIRES (the
# modules the layer needs) and FENSTER_GTK_TARGET (their imported target),
# the toolkit's warning options, and fenster_toolkit_sources().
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

# fenster_toolkit_sources(VAR GTK2 source... GTK3 source...): this build's
# toolkit's list.  What differs per toolkit sits in a gtk2/ or gtk3/ folder
# beside the sources that call it, and each toolkit names its own.
function(fenster_toolkit_sources var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "GTK2;GTK3")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "fenster_toolkit_sources: ${arg_UNPARSED_ARGUMENTS} belong to no toolkit")
  endif()
  set(${var} ${arg_GTK${FENSTER_GTK}} PARENT_SCOPE)
endfunction()
