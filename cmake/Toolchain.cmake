# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# No fused multiply-add: game arithmetic gives the same floats on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-pthread -Wl,--as-needed)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # GCC 12's std::stable_sort calls a function that it has deprecated itself.
    add_compile_options(-Wno-deprecated-declarations)
else()
    # GCC 12 raises these wrongly: on moving a std::variant, and on a coroutine with a lambda in a unity build.
    add_compile_options(-Wno-maybe-uninitialized -Wno-subobject-linkage)
endif()

set(VORPEL_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(VORPEL_SANITIZERS)
    add_compile_options(-fsanitize=${VORPEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(VORPEL_SANITIZED)
    add_link_options(-fsanitize=${VORPEL_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Each checkout keeps its own entries: a precompiled header records the absolute paths of what it includes, so one
# shared between checkouts would name the other checkout's headers.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-fpch-preprocess)
    else()
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()
