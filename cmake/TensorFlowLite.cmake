# Defines the target TensorFlowLite::C: the system's copy of the TensorFlow Lite C library if there
# is one, else the runtime inside a pinned npm package, fetched once into the build folder.
include_guard(GLOBAL)

set(TFLITE_PACKAGE tfjs-tflite-node)
set(TFLITE_PACKAGE_VERSION 0.0.2)
set(TFLITE_PACKAGE_SHA256 3be1632328a76a2475e5b6833253763c802c859433becb4d879ee1860e3b5284)

function(tflite_download tarball)
    find_program(NPM_EXECUTABLE npm)
    if(NOT NPM_EXECUTABLE)
        message(FATAL_ERROR "TensorFlow Lite is not installed, and there is no npm to fetch it with.")
    endif()
    cmake_path(GET tarball PARENT_PATH folder)
    file(MAKE_DIRECTORY "${folder}")
    message(STATUS "Fetching TensorFlow Lite (${TFLITE_PACKAGE}@${TFLITE_PACKAGE_VERSION})")
    execute_process(
        COMMAND "${NPM_EXECUTABLE}" pack --ignore-scripts --prefer-offline --loglevel=error
                        "${TFLITE_PACKAGE}@${TFLITE_PACKAGE_VERSION}"
        WORKING_DIRECTORY "${folder}"
        RESULT_VARIABLE status
        OUTPUT_QUIET
        ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "npm could not fetch TensorFlow Lite:\n${errors}")
    endif()
endfunction()

function(tflite_check_hash tarball)
    file(SHA256 "${tarball}" hash)
    if(NOT hash STREQUAL TFLITE_PACKAGE_SHA256)
        file(REMOVE "${tarball}") # So that the next attempt fetches it again.
        message(FATAL_ERROR "${tarball} has the SHA-256 ${hash}, not ${TFLITE_PACKAGE_SHA256}.")
    endif()
endfunction()

# Puts the packaged library into lib/ of the build folder and of the installation.
function(tflite_from_package library_var include_var)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
        set(platform linux_amd64)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        set(platform linux_arm64)
    else()
        message(FATAL_ERROR "Install libtensorflowlite_c: none is packaged for this processor.")
    endif()

    set(folder "${CMAKE_BINARY_DIR}/_deps/tflite")
    set(tarball "${folder}/${TFLITE_PACKAGE}-${TFLITE_PACKAGE_VERSION}.tgz")
    if(NOT EXISTS "${tarball}")
        tflite_download("${tarball}")
    endif()
    tflite_check_hash("${tarball}")
    file(ARCHIVE_EXTRACT INPUT "${tarball}" DESTINATION "${folder}"
              PATTERNS package/cc_deps/include package/cc_deps/${platform})

    set(library "${CMAKE_BINARY_DIR}/lib/libtensorflowlite_c.so")
    configure_file("${folder}/package/cc_deps/${platform}/libtensorflowlite_c.so" "${library}"
                                  COPYONLY)
    install(FILES "${library}" DESTINATION lib)
    set(${library_var} "${library}" PARENT_SCOPE)
    set(${include_var} "${folder}/package/cc_deps/include" PARENT_SCOPE)
endfunction()

find_library(TFLITE_SYSTEM_LIBRARY tensorflowlite_c)
find_path(TFLITE_SYSTEM_INCLUDE_DIR tensorflow/lite/c/c_api.h)
if(TFLITE_SYSTEM_LIBRARY AND TFLITE_SYSTEM_INCLUDE_DIR)
    set(tflite_library "${TFLITE_SYSTEM_LIBRARY}")
    set(tflite_include_dir "${TFLITE_SYSTEM_INCLUDE_DIR}")
else()
    tflite_from_package(tflite_library tflite_include_dir)
endif()

add_library(TensorFlowLite::C SHARED IMPORTED GLOBAL)
set_target_properties(TensorFlowLite::C PROPERTIES
    IMPORTED_LOCATION "${tflite_library}"
    INTERFACE_INCLUDE_DIRECTORIES "${tflite_include_dir}")
