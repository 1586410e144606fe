set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The same objects go into the desktop program and the phone library.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)

# Every program looks for its assets beside itself.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
# The phone library is linked as an app's build links it, with the compiler's own linker.
if(NOT CORVATIDE_PHONE)
    find_program(MOLD mold)
endif()
if(MOLD)
    add_link_options(-fuse-ld=mold)
    # A cross compiler looks for ld.mold only among its own programs.
    if(CMAKE_CROSSCOMPILING)
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/linker)
        file(CREATE_LINK ${MOLD} ${PROJECT_BINARY_DIR}/linker/ld.mold SYMBOLIC)
        add_link_options(-B${PROJECT_BINARY_DIR}/linker)
    endif()
endif()

# libc++ goes into the phone library, as into an app that bundles one native library, and so do the compiler's
# runtime and unwinder: the library needs nothing of GCC's. The ARM build takes GCC's runtime from the cross
# compiler, linked in as well, for want of clang's own for that processor.
if(CORVATIDE_PHONE)
    add_compile_options(-stdlib=libc++)
    add_link_options(-stdlib=libc++ -static-libstdc++ -static-libgcc -l:libc++abi.a -fuse-ld=lld)
    if(NOT CMAKE_CROSSCOMPILING)
        add_link_options(-rtlib=compiler-rt -unwindlib=libunwind)
    endif()
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CORVATIDE_WERROR)
    add_compile_options(-Werror)
endif()
if(CORVATIDE_SANITIZE)
    add_compile_options(-fsanitize=${CORVATIDE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVATIDE_SANITIZE})
endif()

# Collects the C++ sources under the given folders into `variable`.
function(corvatide_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
