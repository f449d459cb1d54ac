# Debian packages: `cpack -G DEB` in the build directory makes one package
# per install component (cmake/Install.cmake):
#   libfenster-gui-dev (GTK 3: libfenster-gui-gtk3-dev, GTK 4:
#       libfenster-gui-gtk4-dev)  the library component, depending on GTK's
#       development package;
#   fenster-demo (GTK 3: fenster-demo-gtk3, GTK 4: fenster-demo-gtk4, each
#       replacing the others)  the demo component, depending on what
#       dpkg-shlibdeps finds the program links (GTK's runtime), which needs
#       dpkg-dev.
# Both install under /usr, stripped as Debian strips (cmake/debian/strip.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenster-demo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${FENSTER_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/strip.cmake)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL library)
if(FENSTER_DEMO)
  list(APPEND CPACK_COMPONENTS_ALL demo)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME ${FENSTER_DEV_PACKAGE})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SHLIBDEPS ON)  # the kit's driver, a program
# The test kit links X11 and XTest (and beside GTK 3 and 4 Wayland's client
# library and xkbcommon); a program built on the layer needs what GTK's pictures need
# (cmake/Names.cmake).
list(JOIN FENSTER_DRIVE_DEV_PACKAGES ", " kit_packages)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS "${FENSTER_GTK_DEV_PACKAGE}, ${kit_packages}")
foreach(package IN LISTS FENSTER_GTK_RUNTIME_PACKAGES)
  string(APPEND CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS ", ${package}")
endforeach()
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION
    "compact GUI layer over ${FENSTER_GTK_TITLE} (development files)
fenster-gui keeps every window and widget of a program in fixed tables
addressed by small numbers, places widgets at pixel positions, converts
the program's ISO-8859-15 or UTF-8 texts for GTK, and hands every signal
to one event procedure of the program.

This package holds the static library, its header gui/gui.h, the CMake
package ${FENSTER_GUI_PACKAGE} and the pkg-config module ${FENSTER_GUI_NAME},
and the test kit that drives a real program by its window and widget
numbers or the widgets' names: gui/drive.h, its library and pkg-config
module ${FENSTER_DRIVE_NAME} and the command-line driver ${FENSTER_DRIVE_NAME},
which also records what a person does as a script that replays it.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME ${FENSTER_DEMO_PACKAGE})
if(NOT FENSTER_DEMO_PACKAGE STREQUAL "fenster-demo")  # the same files on another toolkit
  set(CPACK_DEBIAN_DEMO_PACKAGE_CONFLICTS fenster-demo)
  set(CPACK_DEBIAN_DEMO_PACKAGE_REPLACES fenster-demo)
  set(CPACK_DEBIAN_DEMO_PACKAGE_PROVIDES fenster-demo)
endif()
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)  # with what GTK's pictures need beside:
list(JOIN FENSTER_GTK_RUNTIME_PACKAGES ", " CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS)
set(CPACK_COMPONENT_DEMO_DESCRIPTION
    "demonstration program of the fenster-gui layer
fenster-demo opens a window with a clock, a menu bar, buttons, message
boxes, a file dialog and a second window with a list of names and places,
all built on the compact GUI layer fenster-gui over ${FENSTER_GTK_TITLE}.
Its texts are German.")

include(CPack)
