# Third-party libraries. tools/packages.txt lists the packages that provide them.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM) # Only its headers: naming a component keeps AWT optional.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(spng REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(lzo REQUIRED IMPORTED_TARGET lzo2)
pkg_check_modules(minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(tinyxml2 REQUIRED IMPORTED_TARGET tinyxml2)
