find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_ttf SDL2_mixer sqlite3 libcrypto libcurl ogg theoradec x11)

# What every layer may use.
add_library(vocabulary INTERFACE)
target_link_libraries(vocabulary INTERFACE
  glm::glm fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_include_directories(vocabulary INTERFACE src)

# What only the platform layer sees.
add_library(backends INTERFACE)
target_link_libraries(backends INTERFACE PkgConfig::SYSTEM_LIBRARIES box2d::box2d spdlog::spdlog)
