# The Debian package of both programs (cpack -G DEB, see ./run package) and the
# checks of what an installation holds.
set(CPACK_PACKAGE_NAME "tramelo-orbelin")
set(CPACK_PACKAGE_VERSION "2.0.0")
set(CPACK_PACKAGE_VENDOR "Tramelo")
set(CPACK_PACKAGE_CONTACT "Tramelo <tramelo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "IFS fractal editor and escape-time fractal viewer (Czech)")
set(CPACK_PACKAGE_DESCRIPTION
    "Tramelo draws fractals of iterated function systems: a polygon, its affine copies\n"
    "placed with the mouse and the attractor rendered by random iteration, exported to\n"
    "FractInt, POV-Ray, Vivid and several text formats.\n"
    "Orbelin shows the Mandelbrot and Julia sets of nine formulas as pictures in six\n"
    "colour styles and as an OpenGL relief.\n"
    "Both programs speak Czech.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries the programs link come from dpkg-shlibdeps; Qt's platform
# plugins are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(WITH_UI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libgl1-mesa-dri, xdg-utils")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "povray, fp-compiler")
endif()
include(CPack)

if(WITH_UI)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  find_program(UPDATE_MIME_DATABASE update-mime-database)
  find_program(DPKG_DEB dpkg-deb)
  if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI AND UPDATE_MIME_DATABASE)
    add_test(NAME install_tree COMMAND ${PROJECT_SOURCE_DIR}/tools/check-install-tree ${CMAKE_BINARY_DIR})
  endif()
  if(DPKG_DEB)
    add_test(NAME debian_package COMMAND ${PROJECT_SOURCE_DIR}/tools/check-debian-package ${CMAKE_BINARY_DIR})
    # both install the whole tree; one at a time keeps the machine calm
    set_tests_properties(debian_package PROPERTIES RUN_SERIAL ON)
  endif()
endif()
