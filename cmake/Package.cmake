# The package lies beside the programs: the committed Resources, and what the build adds to them.
# A target that makes a package file is hooked in with add_dependencies(resources <target>).

set(VANTOREL_PACKAGE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Resources)

# The keys folder is left out of the glob: the keys that the first build makes there would
# otherwise make the second one configure again.
set(committed_folders MODELS fonts graphics shaders sounds translations)
list(TRANSFORM committed_folders REPLACE "(.+)" "Resources/\\1/*" OUTPUT_VARIABLE patterns)
file(GLOB_RECURSE files RELATIVE ${PROJECT_SOURCE_DIR}/Resources CONFIGURE_DEPENDS
     ${patterns})
set(copies)
foreach(file IN LISTS files)
    add_custom_command(
        OUTPUT ${VANTOREL_PACKAGE_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/Resources/${file}
                ${VANTOREL_PACKAGE_DIR}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/Resources/${file}
        COMMENT "Packaging ${file}")
    list(APPEND copies ${VANTOREL_PACKAGE_DIR}/${file})
endforeach()
add_custom_target(resources ALL DEPENDS ${copies})

# The TLS material is never committed. It is made once, outside the build folders, so that every
# build of a checkout has the same set; whoever builds may supply it or add to ca.crt.
set(keys server.crt server.key dh.pem ca.crt)
list(TRANSFORM keys PREPEND ${PROJECT_SOURCE_DIR}/Resources/keys/)
add_custom_target(keys
    COMMAND ${PROJECT_SOURCE_DIR}/tools/make_keys ${PROJECT_SOURCE_DIR}/Resources/keys
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VANTOREL_PACKAGE_DIR}/keys
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${keys} ${VANTOREL_PACKAGE_DIR}/keys
    COMMAND chmod 600 ${VANTOREL_PACKAGE_DIR}/keys/server.key
    COMMENT "Packaging the keys")
add_dependencies(resources keys)
