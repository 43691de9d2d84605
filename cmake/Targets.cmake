# The few kinds of target that the project has. Each takes every .cpp of its folder, less EXCLUDE,
# unless SOURCES names the files.

macro(vantorel_parse_target)
    cmake_parse_arguments(arg "" "" "SOURCES;EXCLUDE;PUBLIC;PRIVATE;PROPERTIES" ${ARGN})
    if(NOT arg_SOURCES)
        file(GLOB arg_SOURCES RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp)
        list(REMOVE_ITEM arg_SOURCES "" ${arg_EXCLUDE})
    endif()
endmacro()

# vantorel_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
function(vantorel_library name)
    vantorel_parse_target(${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    # Headers are included by their folder's name: "core/pai.h", "base/trace.h".
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" root ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
endfunction()

# vantorel_program(<name> PRIVATE <library>...): a program that finds the package beside it.
function(vantorel_program name)
    vantorel_parse_target(${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_PRIVATE})
    add_dependencies(${name} resources)
endfunction()

# vantorel_test(<name> PRIVATE <library>... [PROPERTIES <test property> <value>...])
function(vantorel_test name)
    vantorel_parse_target(${ARGN})
    vantorel_program(${name} SOURCES ${arg_SOURCES} PRIVATE ${arg_PRIVATE} test_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 600 ${arg_PROPERTIES})
endfunction()

# vantorel_benchmark(<name> PRIVATE <library>...): left out of the sanitizer builds.
function(vantorel_benchmark name)
    if(NOT VANTOREL_SANITIZE)
        vantorel_parse_target(${ARGN})
        vantorel_program(${name} SOURCES ${arg_SOURCES} PRIVATE ${arg_PRIVATE} bench_main)
    endif()
endfunction()
