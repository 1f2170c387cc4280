# What `cmake --install` puts where, and the Debian package that CPack makes of it. The game finds its pictures and
# sounds beside itself, in ../share/bramblewick/assets, so an installed copy runs from any prefix.
include(GNUInstallDirs)

set(BRAMBLEWICK_APP_ID org.bramblewick.Bramblewick)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS bramblewick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The baked assets are made by the `assets` target, which every build runs.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bramblewick/assets)
install(FILES ${packaging}/${BRAMBLEWICK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${BRAMBLEWICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/${BRAMBLEWICK_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bramblewick)
set(CPACK_PACKAGE_VENDOR "The Bramblewick makers")
set(CPACK_PACKAGE_CONTACT "The Bramblewick makers <makers@bramblewick.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics puzzle game for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick one of 24 round characters and roll it through seven planets, dragging crates and friendly monsters until it can take each puzzle's key. Made for children of four to eight; no reading needed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Text is set by Pango with these fonts, and the GL ES context needs a Mesa driver; the libraries themselves are
# found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-noto-core, libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
include(CPack)
