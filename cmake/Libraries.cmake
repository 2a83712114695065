# Third-party libraries. tools/packages.txt lists the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
  sdl2 x11 egl glesv2 freetype2 harfbuzz fontconfig icu-uc icu-i18n bullet nettle yaml-0.1 fmt pugixml stb)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Every target compiles with the same flags, which sharing a precompiled header requires.
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE src .)
target_include_directories(libraries SYSTEM INTERFACE ${RECAST_HEADERS})
target_compile_definitions(libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM ${RECAST} ${DETOUR} ${CMAKE_DL_LIBS})
