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
