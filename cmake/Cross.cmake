# What the two ARM toolchain files share. They set CORVATIDE_TRIPLE, CORVATIDE_ARCHITECTURE (Debian's name for
# it), CMAKE_SYSTEM_PROCESSOR and CORVATIDE_QEMU first. tools/install-packages unpacks the architecture's
# libraries into build/sysroot/<architecture>; the cross compiler brings its own C library.
set(CMAKE_SYSTEM_NAME Linux)
if(CORVATIDE_PHONE)
    # The phone library is built by clang for the processor, with the cross compiler's C library.
    set(CMAKE_CXX_COMPILER clang++-19)
    set(CMAKE_CXX_COMPILER_TARGET ${CORVATIDE_TRIPLE})
else()
    set(CMAKE_CXX_COMPILER ${CORVATIDE_TRIPLE}-g++)
endif()
set(CMAKE_LIBRARY_ARCHITECTURE ${CORVATIDE_TRIPLE})

get_filename_component(CORVATIDE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/sysroot/${CORVATIDE_ARCHITECTURE}
    ABSOLUTE)
if(NOT EXISTS ${CORVATIDE_SYSROOT}/.packages)
    message(FATAL_ERROR "${CORVATIDE_SYSROOT} is missing: run tools/install-packages ${CORVATIDE_ARCHITECTURE}")
endif()

set(CMAKE_FIND_ROOT_PATH ${CORVATIDE_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CORVATIDE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${CORVATIDE_SYSROOT}/usr/lib/${CORVATIDE_TRIPLE}/pkgconfig:${CORVATIDE_SYSROOT}/usr/share/pkgconfig)

# The folder's headers come after the compiler's own, and its libraries' own needs are found in it.
set(libraries ${CORVATIDE_SYSROOT}/usr/lib/${CORVATIDE_TRIPLE} ${CORVATIDE_SYSROOT}/lib/${CORVATIDE_TRIPLE})
if(CORVATIDE_PHONE)
    # Where the processor's libc++ and libc++abi are, ahead of clang's own for this machine.
    list(PREPEND libraries ${CORVATIDE_SYSROOT}/usr/lib/llvm-19/lib)
endif()
string(APPEND CMAKE_CXX_FLAGS_INIT
    " -idirafter ${CORVATIDE_SYSROOT}/usr/include/${CORVATIDE_TRIPLE} -idirafter ${CORVATIDE_SYSROOT}/usr/include")
foreach(folder ${libraries})
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -L${folder} -Wl,-rpath-link,${folder}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -L${folder} -Wl,-rpath-link,${folder}")
endforeach()

# The JVM of the architecture, beside the machine's own; its headers are the same on every processor.
file(GLOB jvm ${CORVATIDE_SYSROOT}/usr/lib/jvm/java-17-openjdk-${CORVATIDE_ARCHITECTURE})
set(JAVA_JVM_LIBRARY ${jvm}/lib/server/libjvm.so CACHE FILEPATH "")
find_program(javac javac REQUIRED)
file(REAL_PATH ${javac} javac)
get_filename_component(jdk ${javac} DIRECTORY)
set(JAVA_INCLUDE_PATH ${jdk}/../include CACHE PATH "")
set(JAVA_INCLUDE_PATH2 ${jdk}/../include/linux CACHE PATH "")

# Every test and the programs that tests start run in the emulator. Its -L is the folder: the programs' loader
# and C library are the folder's, of one version, and what is not there is looked up on the machine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVATIDE_QEMU} -L ${CORVATIDE_SYSROOT} ${CORVATIDE_QEMU_ENVIRONMENT})
