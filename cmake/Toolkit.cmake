# The toolkit: GTK+ 2 by default, GTK 3 with -DFENSTER_GTK=3, GTK 4 with
# -DFENSTER_GTK=4.  Sets FENSTER_GTK_MODULE (the pkg-config module),
# FENSTER_GTK_REQUIRES (the modules the layer needs) and FENSTER_GTK_TARGET
# (their imported target), the toolkit's warning options, and
# fenster_toolkit_sources().
set(FENSTER_GTK 2 CACHE STRING "The GTK major version to build on: 2, 3 or 4")
set_property(CACHE FENSTER_GTK PROPERTY STRINGS 2 3 4)
if(NOT FENSTER_GTK MATCHES "^[234]$")
  message(FATAL_ERROR "FENSTER_GTK is 2, 3 or 4, not '${FENSTER_GTK}'")
endif()

find_package(PkgConfig REQUIRED)
if(FENSTER_GTK EQUAL 4)
  set(FENSTER_GTK_MODULE gtk4)
else()
  set(FENSTER_GTK_MODULE gtk+-${FENSTER_GTK}.0)
endif()
# The layer also calls Xlib itself, for windows that other X clients
# destroy: its target carries x11 as well.
set(FENSTER_GTK_REQUIRES "${FENSTER_GTK_MODULE} x11")
pkg_check_modules(GTK${FENSTER_GTK} REQUIRED IMPORTED_TARGET ${FENSTER_GTK_MODULE} x11)
set(FENSTER_GTK_TARGET PkgConfig::GTK${FENSTER_GTK})

# Directory options reach the targets of this directory and the ones below
# it, never those of a parent project.  On GTK 2 the layer is written against
# the whole API, deprecated parts included (GtkCList, GtkCombo, GtkOptionMenu,
# gtk_signal_connect_full); on GTK 3 it uses nothing that 3.24 deprecates, so
# a deprecated call fails the build.  On GTK 4 it is written against 4.8
# (Debian 12's): a call that 4.8 deprecates, or one that came after 4.8, fails
# the build, and what later releases deprecate stays quiet, so that the same
# sources build on them too.
if(FENSTER_GTK EQUAL 2)
  add_compile_options(-Wno-deprecated-declarations)
elseif(FENSTER_GTK EQUAL 3)
  add_compile_definitions(GTK_DISABLE_DEPRECATED GDK_DISABLE_DEPRECATED)
else()
  add_compile_definitions(GDK_VERSION_MIN_REQUIRED=GDK_VERSION_4_8
                          GDK_VERSION_MAX_ALLOWED=GDK_VERSION_4_8)
endif()

# fenster_toolkit_sources(VAR GTK2 source... GTK3 source... GTK4 source...):
# this build's toolkit's list.  What differs per toolkit sits in a gtk2/,
# gtk3/ or gtk4/ folder beside the sources that call it, and each toolkit
# names its own.
function(fenster_toolkit_sources var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "GTK2;GTK3;GTK4")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "fenster_toolkit_sources: ${arg_UNPARSED_ARGUMENTS} belong to no toolkit")
  endif()
  set(${var} ${arg_GTK${FENSTER_GTK}} PARENT_SCOPE)
endfunction()
