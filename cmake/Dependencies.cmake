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

# veygame_offer_archives(<prefix>...)
# Each shared library the loader maps costs every start of the program its mapping, relocation and
# binding: linked in, these eight take 2 of the 12 ms before main. A target that sets VEYGAME_LINK_ARCHIVES
# (the program) links these libraries' archives instead, found from pkg-config's static list; the
# tests keep the shared ones, whose links are shorter. A library without an archive of its own or
# of one it needs stays shared. The cipher library stays shared: the web transfers' TLS library
# uses the shared one, whose set-up the program makes in its own order (platform/curl).
function(veygame_offer_archives)
  set(wanted "$<BOOL:$<TARGET_PROPERTY:VEYGAME_LINK_ARCHIVES>>")
  foreach(prefix IN LISTS ARGN)
    get_target_property(shared PkgConfig::${prefix} INTERFACE_LINK_LIBRARIES)
    set(archives)
    set(complete TRUE)
    foreach(name IN LISTS ${prefix}_STATIC_LIBRARIES)
      if(name MATCHES "^(m|dl|pthread|rt)$")
        list(APPEND archives ${name})
        continue()
      endif()
      find_library(VEYGAME_ARCHIVE_${name} NAMES lib${name}.a HINTS ${${prefix}_STATIC_LIBRARY_DIRS})
      if(NOT VEYGAME_ARCHIVE_${name})
        set(complete FALSE)
        break()
      endif()
      list(APPEND archives ${VEYGAME_ARCHIVE_${name}})
    endforeach()
    if(NOT complete OR NOT shared)
      continue()
    endif()
    set(links)
    foreach(archive IN LISTS archives)
      list(APPEND links "$<${wanted}:${archive}>")
    endforeach()
    foreach(library IN LISTS shared)
      list(APPEND links "$<$<NOT:${wanted}>:${library}>")
    endforeach()
    set_target_properties(PkgConfig::${prefix} PROPERTIES INTERFACE_LINK_LIBRARIES "${links}")
  endforeach()
endfunction()
veygame_offer_archives(TINYXML LZ4 MINIZIP ZLIB SQLITE3 FREETYPE PNG VORBISFILE)

# Protocol Buffers only for the codec benchmark's peer (bench/protocol).
if(VEYGAME_BENCH)
  find_package(Protobuf REQUIRED)
endif()
