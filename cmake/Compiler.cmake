# Language level, warnings, sanitizers and the tools that make the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-Wall -Wextra $<$<BOOL:${VANTOREL_DEVELOPER}>:-Werror>)
add_compile_options(-fno-semantic-interposition -fvisibility-inlines-hidden)

if(VANTOREL_SANITIZE)
    # The sanitizer builds have no build type, so they keep their assertions. Their
    # instrumentation makes g++ see uninitialised values that are not there.
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=${VANTOREL_SANITIZE}
                        -fno-sanitize-recover=all -Wno-maybe-uninitialized -Wno-tsan)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VANTOREL_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
