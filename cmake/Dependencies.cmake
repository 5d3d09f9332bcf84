# Every third-party library comes from Debian; each is found once here and used by target name.
find_package(PkgConfig REQUIRED)

pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
# libcurl's headers without its library, for code that opens the library when it needs it.
add_library(CurlHeaders INTERFACE IMPORTED)
set_target_properties(CurlHeaders PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CURL_INCLUDE_DIRS}"
                      INTERFACE_COMPILE_OPTIONS "${CURL_CFLAGS_OTHER}")
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL's headers and macros without its library, for code that opens the library when it needs it.
add_library(SDL2Headers INTERFACE IMPORTED)
set_target_properties(SDL2Headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${SDL2_INCLUDE_DIRS}"
                      INTERFACE_COMPILE_OPTIONS "${SDL2_CFLAGS_OTHER}")
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)

# Protocol Buffers only for the codec benchmark's peer (bench/protocol).
if(VEYGAME_BENCH)
  find_package(Protobuf REQUIRED)
endif()
