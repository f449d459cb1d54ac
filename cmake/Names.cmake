# The names this build installs under, and the headers a program sees.  A
# GTK 3 build (FENSTER_GTK 3) and a GTK 4 build (FENSTER_GTK 4) have names of
# their own, so that the builds of the layer can live in one prefix:
#
#   what               GTK+ 2                   GTK 3                         GTK 4
#   library            libfenster-gui.a         libfenster-gui-gtk3.a         libfenster-gui-gtk4.a
#   header             include/fenster-gui/...  include/fenster-gui-gtk3/...  include/fenster-gui-gtk4/...
#   CMake package      FensterGui               FensterGuiGtk3                FensterGuiGtk4
#   CMake target       FensterGui::fenster-gui  FensterGui::fenster-gui-gtk3  FensterGui::fenster-gui-gtk4
#   pkg-config module  fenster-gui              fenster-gui-gtk3              fenster-gui-gtk4
#   test kit           libfenster-drive.a,      libfenster-drive-gtk3.a,      libfenster-drive-gtk4.a,
#                      bin/fenster-drive,       bin/fenster-drive-gtk3,       bin/fenster-drive-gtk4,
#                      FensterGui::             FensterGui::                  FensterGui::
#                        fenster-drive            fenster-drive-gtk3            fenster-drive-gtk4,
#                      fenster-drive.pc         fenster-drive-gtk3.pc         fenster-drive-gtk4.pc
#   Debian package     libfenster-gui-dev       libfenster-gui-gtk3-dev       libfenster-gui-gtk4-dev
#
# The demo is one program whichever toolkit it runs on: it keeps its name,
# and a prefix holds one of the three.  Only its Debian package is named for
# the toolkit (fenster-demo, fenster-demo-gtk3, fenster-demo-gtk4), so that
# one replaces the other.
include(GNUInstallDirs)
if(FENSTER_GTK EQUAL 3)  # cmake/Toolkit.cmake
  set(FENSTER_GUI_NAME fenster-gui-gtk3)
  set(FENSTER_GUI_PACKAGE FensterGuiGtk3)
  set(FENSTER_GTK_TITLE "GTK 3")
  set(FENSTER_GTK_DEV_PACKAGE libgtk-3-dev)
  # What GTK's pictures need beside its libraries: Adwaita draws a check
  # box's mark and other parts from SVG files, which GdkPixbuf reads only
  # with librsvg's loader (a Recommends of GTK's, left out of minimal
  # installs).
  set(FENSTER_GTK_RUNTIME_PACKAGES librsvg2-common)
elseif(FENSTER_GTK EQUAL 4)
  set(FENSTER_GUI_NAME fenster-gui-gtk4)
  set(FENSTER_GUI_PACKAGE FensterGuiGtk4)
  set(FENSTER_GTK_TITLE "GTK 4")
  set(FENSTER_GTK_DEV_PACKAGE libgtk-4-dev)
  # What GTK 4 needs beside its libraries, both left out of minimal installs:
  # librsvg's loader, for the SVG icons it draws (a check box's mark, a
  # drop-down's arrow: a Recommends of GTK's), and Mesa's drivers, which its
  # OpenGL renderer loads through libepoxy (llvmpipe where there is no GPU;
  # a Recommends of libGL's).
  set(FENSTER_GTK_RUNTIME_PACKAGES librsvg2-common libgl1-mesa-dri)
else()
  set(FENSTER_GUI_NAME fenster-gui)
  set(FENSTER_GUI_PACKAGE FensterGui)
  set(FENSTER_GTK_TITLE "GTK+ 2")
  set(FENSTER_GTK_DEV_PACKAGE libgtk2.0-dev)
  set(FENSTER_GTK_RUNTIME_PACKAGES "")
endif()
if(FENSTER_GTK GREATER_EQUAL 3)
  # The kit gives input on Wayland with a keyboard and a pointer of its own
  # (drive/CMakeLists.txt): a program built with it links these beside X11's.
  set(FENSTER_DRIVE_REQUIRES "x11 xtst wayland-client xkbcommon")
  set(FENSTER_DRIVE_DEV_PACKAGES libx11-dev libxtst-dev libwayland-dev libxkbcommon-dev)
  if(FENSTER_GTK EQUAL 4)
    # It reads a GTK 4 program's accessible tree over AT-SPI, on a session
    # bus and an AT-SPI bus of its own: GIO and libatspi, and the daemons.
    string(APPEND FENSTER_DRIVE_REQUIRES " gio-2.0 atspi-2")
    list(APPEND FENSTER_DRIVE_DEV_PACKAGES libglib2.0-dev libatspi2.0-dev dbus-daemon
         at-spi2-core)
  endif()
else()
  set(FENSTER_DRIVE_REQUIRES "x11 xtst")
  set(FENSTER_DRIVE_DEV_PACKAGES libx11-dev libxtst-dev)
endif()
set(FENSTER_DEV_PACKAGE lib${FENSTER_GUI_NAME}-dev)
string(REPLACE fenster-gui fenster-drive FENSTER_DRIVE_NAME ${FENSTER_GUI_NAME})
string(REPLACE fenster-gui fenster-demo FENSTER_DEMO_PACKAGE ${FENSTER_GUI_NAME})

set_target_properties(fenster-gui PROPERTIES OUTPUT_NAME ${FENSTER_GUI_NAME}
                                             EXPORT_NAME ${FENSTER_GUI_NAME})

# What a program sees of the layer and the test kit: gui/gui.h and
# gui/drive.h, and nothing else of the source tree, in this build (for a
# parent project's add_subdirectory) as installed.  In the build tree the two
# stand as links in a directory of their own; the project's own sources and
# tests reach the rest through include directories of their own.
set(FENSTER_PUBLIC_HEADERS gui/gui.h gui/drive.h)
set(FENSTER_INTERFACE_DIR ${PROJECT_BINARY_DIR}/interface)
foreach(header ${FENSTER_PUBLIC_HEADERS})
  get_filename_component(dir ${FENSTER_INTERFACE_DIR}/${header} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${FENSTER_INTERFACE_DIR}/${header} SYMBOLIC)
endforeach()
set(FENSTER_INCLUDE_DIRS $<BUILD_INTERFACE:${FENSTER_INTERFACE_DIR}>
                         $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${FENSTER_GUI_NAME}>)
target_include_directories(fenster-gui PUBLIC ${FENSTER_INCLUDE_DIRS})
# In a parent project the installed target's name works as well.
if(NOT FENSTER_GUI_NAME STREQUAL "fenster-gui")
  add_library(FensterGui::${FENSTER_GUI_NAME} ALIAS fenster-gui)
endif()
