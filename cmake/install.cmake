# `cmake --install` lays out the game as a desktop expects: the program in bin, its assets in
# share/emberhoof, where the program looks for them relative to itself, and a menu entry with icons.
include(GNUInstallDirs)
set(EMBER_INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/emberhoof)
# The way from the program to its assets, so that the installed game runs from any prefix.
cmake_path(RELATIVE_PATH EMBER_INSTALLED_ASSETS BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
           OUTPUT_VARIABLE EMBER_ASSETS_FROM_PROGRAM)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/storage/assets.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS EMBER_ASSETS_FROM_PROGRAM="${EMBER_ASSETS_FROM_PROGRAM}")

install(TARGETS emberhoof RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${EMBER_INSTALLED_ASSETS}
        PATTERN desktop EXCLUDE)
install(FILES ${EMBER_ASSETS}/fonts/main.ttf ${EMBER_ASSETS}/fonts/${EMBER_FONT_LICENCE_NAME}
        DESTINATION ${EMBER_INSTALLED_ASSETS}/fonts)

set(desktop ${CMAKE_SOURCE_DIR}/assets/desktop)
install(FILES ${desktop}/emberhoof.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/icon.svg DESTINATION ${icons}/scalable/apps
        RENAME emberhoof.svg)
foreach(side 16 24 32 48 64 128 256 512)
  install(FILES ${desktop}/icon-${side}.png DESTINATION ${icons}/${side}x${side}/apps
          RENAME emberhoof.png)
endforeach()
