find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# What every layer may include: glm, fmt and JSON.
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)

# What only the sources of the platform layer and the server include.
pkg_check_modules(services REQUIRED IMPORTED_TARGET
    box2d bullet cpp-httplib epoxy freetype2 libenet libsodium openal openssl sdl2 spdlog sqlite3 stb)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::services ${RECAST} ${DETOUR} Threads::Threads)
