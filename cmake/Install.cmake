# Installation, in two components (cmake --install BUILD --component NAME):
#   library  the static library, gui/gui.h under <includedir>/<name>/, the CMake
#            package and the pkg-config file, and the same of the test kit
#            (gui/drive.h, fenster-drive and its manual page);
#   demo     fenster-demo, its desktop entry, icon and manual page.
# Names follow cmake/Names.cmake.  Each component also installs the
# copyright and changelog of its Debian package (cmake/Package.cmake).
include(CMakePackageConfigHelpers)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# fenster_gzip(SOURCE OUTPUT): OUTPUT is SOURCE compressed as Debian wants
# documentation, without a time stamp; made again when SOURCE changes.
function(fenster_gzip source output)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${output} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${source} failed")
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

set(FENSTER_MAINTAINER "fenster-demo maintainers <maintainers@fenster-demo.invalid>"
    CACHE STRING "The maintainer named in the Debian packages and their changelog")
configure_file(cmake/debian/changelog.in debian/changelog @ONLY)
fenster_gzip(${PROJECT_BINARY_DIR}/debian/changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)

# fenster_package_docs(COMPONENT PACKAGE): the copyright and changelog into
# share/doc/PACKAGE.
function(fenster_package_docs component package)
  install(FILES cmake/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endfunction()

# ---- library ------------------------------------------------------------------
install(TARGETS fenster-gui EXPORT ${FENSTER_GUI_PACKAGE}Targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library)
# gui/gui.h and the kit's gui/drive.h (cmake/Names.cmake)
install(FILES ${FENSTER_PUBLIC_HEADERS}
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${FENSTER_GUI_NAME}/gui COMPONENT library)

# The package finds GTK again through pkg-config, under the name of the
# imported target that this build links.
string(REGEX REPLACE "^PkgConfig::" "" FENSTER_GTK_PREFIX ${FENSTER_GTK_TARGET})
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${FENSTER_GUI_PACKAGE})
install(EXPORT ${FENSTER_GUI_PACKAGE}Targets NAMESPACE FensterGui:: DESTINATION ${package_dir}
        COMPONENT library)
configure_package_config_file(cmake/FensterGuiConfig.cmake.in ${FENSTER_GUI_PACKAGE}Config.cmake
                              INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${FENSTER_GUI_PACKAGE}ConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/${FENSTER_GUI_PACKAGE}Config.cmake
              ${PROJECT_BINARY_DIR}/${FENSTER_GUI_PACKAGE}ConfigVersion.cmake
        DESTINATION ${package_dir} COMPONENT library)

# The .pc file finds the prefix from its own place, so it stays right for
# whatever prefix `cmake --install --prefix` is given, and in a scratch root.
file(RELATIVE_PATH FENSTER_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/fenster-gui.pc.in ${FENSTER_GUI_NAME}.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${FENSTER_GUI_NAME}.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT library)

# The test kit beside the layer (its header is above): its library, the
# command-line driver, fenster_drive_test() (FensterDrive.cmake, which the
# package includes) and its pkg-config file.
install(TARGETS fenster-drive EXPORT ${FENSTER_GUI_PACKAGE}Targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library)
install(TARGETS fenster-drive-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library)
install(FILES ${PROJECT_BINARY_DIR}/FensterDrive.cmake DESTINATION ${package_dir}
        COMPONENT library)
configure_file(cmake/fenster-drive.pc.in ${FENSTER_DRIVE_NAME}.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${FENSTER_DRIVE_NAME}.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT library)
# The driver's manual page, under the driver's name.
string(REPLACE " " "\\ " FENSTER_GTK_TITLE_MAN "${FENSTER_GTK_TITLE}")  # unbroken
string(TOUPPER ${FENSTER_DRIVE_NAME} FENSTER_DRIVE_MAN_TITLE)
configure_file(data/fenster-drive.1.in data/${FENSTER_DRIVE_NAME}.1 @ONLY)
fenster_gzip(${PROJECT_BINARY_DIR}/data/${FENSTER_DRIVE_NAME}.1
             ${PROJECT_BINARY_DIR}/data/${FENSTER_DRIVE_NAME}.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/data/${FENSTER_DRIVE_NAME}.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT library)
fenster_package_docs(library ${FENSTER_DEV_PACKAGE})

# ---- demo -----------------------------------------------------------------------
if(FENSTER_DEMO)
  install(TARGETS fenster-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demo)
  configure_file(data/fenster-demo.desktop.in data/fenster-demo.desktop @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/data/fenster-demo.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT demo)
  install(FILES ${PROJECT_BINARY_DIR}/data/fenster-demo.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps COMPONENT demo)
  configure_file(data/fenster-demo.1.in data/fenster-demo.1 @ONLY)
  fenster_gzip(${PROJECT_BINARY_DIR}/data/fenster-demo.1 ${PROJECT_BINARY_DIR}/data/fenster-demo.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/data/fenster-demo.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT demo)
  fenster_package_docs(demo ${FENSTER_DEMO_PACKAGE})
endif()

# ---- What programs built against this build need ---------------------------------
# build-flags.sh, for the install test: the compiler and the flags of this
# build, however they were given (CMAKE_CXX_COMPILER or CXX, CMAKE_CXX_FLAGS
# or CXXFLAGS, the linker flags, FENSTER_SANITIZE), its toolkit and where
# below the prefix it installs the headers.  A
# sanitizer build's library needs the same sanitizer in the program.
string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
set(compile_flags ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ${FENSTER_SANITIZE_FLAGS})
set(link_flags ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${config}}
               ${FENSTER_SANITIZE_FLAGS})
set(compiler ${CMAKE_CXX_COMPILER})
set(facts "")
foreach(fact compiler compile_flags link_flags)
  list(JOIN ${fact} " " value)
  string(STRIP "${value}" value)
  string(REPLACE "'" "'\\''" value "${value}")
  string(APPEND facts "${fact}='${value}'\n")
endforeach()
string(APPEND facts "gtk=${FENSTER_GTK}\nincludedir=${CMAKE_INSTALL_INCLUDEDIR}\n")
file(WRITE ${PROJECT_BINARY_DIR}/build-flags.sh "${facts}")
