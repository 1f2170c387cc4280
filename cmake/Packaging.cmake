# What `cmake --install` puts where, and the two Debian packages that CPack makes of it: `bramblewick`, the program
# with its desktop entry, icon, AppStream data, manual page and documents, and `bramblewick-data`, the pictures and
# sounds, which are the same on every architecture. The game finds its assets beside itself, in
# ../share/bramblewick/assets, so an installed copy runs from any prefix.
include(GNUInstallDirs)

set(BRAMBLEWICK_APP_ID org.bramblewick.Bramblewick)
set(BRAMBLEWICK_HOMEPAGE https://bramblewick.org)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)

# What the game opens as it runs, beyond the libraries it links against (dpkg-shlibdeps finds those). Found by
# running the packed game in a bare Debian 12 and watching which files it opens. The game sets its texts only in the
# fonts its own font configuration lists, so all of them are needed. Recommended packages are those without which the
# game still plays: without a sound backend it plays silent, without xdg-utils links out of the game do not open.
set(runtime_depends
    libegl1 # SDL opens libEGL.so.1 for its GL ES context...
    libegl-mesa0 # ...which finds Mesa's EGL through the vendor files...
    libgl1-mesa-dri # ...and its drivers, llvmpipe for a machine without a GPU.
    fonts-quicksand
    fonts-noto-core
    fonts-noto-cjk
    fonts-noto-color-emoji)
set(runtime_recommends
    libpulse0 # OpenAL Soft's sound backends
    libasound2
    xdg-utils)

# The desktop entry and the AppStream data carry the game's name and summary in each of its languages, from the texts
# with which the more-apps page describes this game.
set(texts ${CMAKE_SOURCE_DIR}/assets/moreApps/texts)
file(GLOB text_files CONFIGURE_DEPENDS ${texts}/x_more_lang_*.xml)
foreach(format desktop metainfo)
  set(file ${BRAMBLEWICK_APP_ID}.${format})
  if(format STREQUAL "metainfo")
    set(file ${file}.xml)
  endif()
  add_custom_command(
    OUTPUT ${generated}/${file}
    COMMAND ${CMAKE_COMMAND} -DTEXTS=${texts} -DFORMAT=${format} -DTEMPLATE=${packaging}/${file}.in
            -DOUTPUT=${generated}/${file} -DAPP_ID=${BRAMBLEWICK_APP_ID} -DHOMEPAGE=${BRAMBLEWICK_HOMEPAGE}
            -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/LocaliseEntries.cmake
    DEPENDS ${packaging}/${file}.in ${text_files} ${CMAKE_SOURCE_DIR}/cmake/LocaliseEntries.cmake
    VERBATIM)
  list(APPEND packaging_files ${generated}/${file})
endforeach()

# Debian keeps manual pages and changelogs compressed, without a time stamp, so that a rebuild gives the same bytes.
foreach(file bramblewick.6 changelog)
  add_custom_command(
    OUTPUT ${generated}/${file}.gz
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${packaging}/${file} ${generated}/${file}.gz
    DEPENDS ${packaging}/${file}
    VERBATIM)
  list(APPEND packaging_files ${generated}/${file}.gz)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${packaging_files})

# Debian puts games in /usr/games.
install(TARGETS bramblewick RUNTIME DESTINATION games COMPONENT program)
install(FILES ${generated}/${BRAMBLEWICK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT program)
install(FILES ${generated}/${BRAMBLEWICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT program)
# The icons are baked from the drawing of the game's own icon, so the desktop shows the fox that the game shows:
# the drawing itself, and pictures of it at the usual sizes for desktops that draw no vectors.
set(icons ${CMAKE_BINARY_DIR}/assets/desktop)
set(icon_folder ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icons}/icon.svg DESTINATION ${icon_folder}/scalable/apps RENAME ${BRAMBLEWICK_APP_ID}.svg
        COMPONENT program)
foreach(pixels 256 64 48)
  math(EXPR half "${pixels} / 2")
  install(FILES ${icons}/icon${pixels}.png DESTINATION ${icon_folder}/${pixels}x${pixels}/apps
          RENAME ${BRAMBLEWICK_APP_ID}.png COMPONENT program)
  install(FILES ${icons}/icon${pixels}-x05.png DESTINATION ${icon_folder}/${half}x${half}/apps
          RENAME ${BRAMBLEWICK_APP_ID}.png COMPONENT program)
endforeach()
install(FILES ${generated}/bramblewick.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
# The baked assets are made by the `assets` target, which every build runs.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bramblewick/assets COMPONENT data
        PATTERN desktop EXCLUDE)
foreach(component_package program=bramblewick data=bramblewick-data)
  string(REGEX MATCH "^([^=]+)=(.+)$" _ ${component_package})
  install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CMAKE_MATCH_2}
          COMPONENT ${CMAKE_MATCH_1})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bramblewick)
set(CPACK_PACKAGE_VENDOR "The Bramblewick makers")
set(CPACK_PACKAGE_CONTACT "The Bramblewick makers <makers@bramblewick.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${BRAMBLEWICK_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(about_game
    "Pick one of 24 round characters and roll it through seven planets,
dragging crates and friendly monsters until it can take each puzzle's key.
Made for children of four to eight; no reading needed.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME bramblewick)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "physics puzzle game for young children
${about_game}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
list(JOIN runtime_depends ", " depends)
list(JOIN runtime_recommends ", " recommends)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "bramblewick-data (= ${PROJECT_VERSION}), ${depends}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS ${recommends})

set(CPACK_DEBIAN_DATA_PACKAGE_NAME bramblewick-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "physics puzzle game for young children - pictures and sounds
${about_game}
.
This package holds the game's pictures, sounds, videos and texts.")
include(CPack)
