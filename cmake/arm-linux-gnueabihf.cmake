# 32-bit ARM with hardware floating point, whose time_t is 32 bits wide, through Debian's cross compiler and
# qemu's user-mode emulator.
set(CORVATIDE_TRIPLE arm-linux-gnueabihf)
set(CORVATIDE_ARCHITECTURE armhf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CORVATIDE_QEMU qemu-arm-static)
# GCC notes every std::vector of a type whose passing changed in GCC 7.1; nothing here mixes the two.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
# Mesa's llvmpipe draws textures as one texel in this emulator; softpipe draws them right.
set(CORVATIDE_QEMU_ENVIRONMENT -E GALLIUM_DRIVER=softpipe)
include(${CMAKE_CURRENT_LIST_DIR}/Cross.cmake)
