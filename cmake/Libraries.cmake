find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
# SDL is the desktop's window and mixer alone; the phone library has neither.
if(NOT CORVATIDE_PHONE)
    pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
endif()
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng16)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(MD REQUIRED IMPORTED_TARGET libmd)

# Debian's rapidjson assigns to a const member in a template that nothing instantiates, which clang 19 rejects
# as it reads the header. The files that include it read template bodies only where they are used.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 19)
    set(CORVATIDE_RAPIDJSON_OPTIONS -fdelayed-template-parsing -Wno-delayed-template-parsing-in-cxx20)
endif()
