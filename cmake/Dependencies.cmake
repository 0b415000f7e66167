# The installed libraries that Vorpel calls. tools/setup has their package names.

find_package(PkgConfig REQUIRED)

find_package(fmt REQUIRED)
find_package(simdjson REQUIRED)

find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

pkg_check_modules(Lua REQUIRED IMPORTED_TARGET luajit)

find_package(SDL2 REQUIRED)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)

find_package(Freetype REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(Recast::Detour INTERFACE IMPORTED)
target_include_directories(Recast::Detour INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Recast::Detour INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

find_package(OpenAL REQUIRED)
pkg_check_modules(SndFile REQUIRED IMPORTED_TARGET sndfile)

pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)

find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

find_package(ZXing REQUIRED)

pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)

find_package(CLI11 REQUIRED)
