# 64-bit ARM, through Debian's cross compiler and qemu's user-mode emulator.
set(CORVATIDE_TRIPLE aarch64-linux-gnu)
set(CORVATIDE_ARCHITECTURE arm64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CORVATIDE_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/Cross.cmake)
