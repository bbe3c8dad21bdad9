# The system libraries. scripts/packages.sh names the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_path(UTFCPP_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)

pkg_check_modules(md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(sdl2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(spng REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)

# re2.pc asks for an old language standard and for -pthread, which would also spoil the precompiled header.
set_property(TARGET PkgConfig::re2 PROPERTY INTERFACE_COMPILE_OPTIONS "")
