# Programs look for their assets in a folder beside them. In a build it links back to the sources,
# so that an edited drawing or map needs no rebuild.
set(EMBER_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${EMBER_ASSETS}/fonts)
file(GLOB asset_entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/assets/*)
foreach(entry ${asset_entries})
  cmake_path(GET entry FILENAME name)
  file(CREATE_LINK ${entry} ${EMBER_ASSETS}/${name} SYMBOLIC)
endforeach()

find_file(EMBER_FONT Comfortaa-Bold.ttf REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/comfortaa comfortaa TTF)
configure_file(${EMBER_FONT} ${EMBER_ASSETS}/fonts/main.ttf COPYONLY)

# The font's licence travels with it.
set(EMBER_FONT_LICENCE_NAME OFL.txt)
find_file(EMBER_FONT_LICENCE NAMES OFL.txt OFL.txt.gz REQUIRED
  PATHS /usr/share/doc/fonts-comfortaa /usr/share/licenses/fonts-comfortaa
        /usr/share/licenses/comfortaa-fonts)
if(EMBER_FONT_LICENCE MATCHES "\\.gz$")
  execute_process(COMMAND gzip -dc ${EMBER_FONT_LICENCE}
    OUTPUT_FILE ${EMBER_ASSETS}/fonts/${EMBER_FONT_LICENCE_NAME} COMMAND_ERROR_IS_FATAL ANY)
else()
  configure_file(${EMBER_FONT_LICENCE} ${EMBER_ASSETS}/fonts/${EMBER_FONT_LICENCE_NAME} COPYONLY)
endif()
