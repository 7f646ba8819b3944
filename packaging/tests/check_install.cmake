# Installs the build into a fresh prefix and checks the tree:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DVERSION=... [-DCONFIG=...] -P check_install.cmake

file(REMOVE_RECURSE ${PREFIX})
set(config_args)
if(CONFIG)
    set(config_args --config ${CONFIG})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} ${config_args}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

function(expect_file path)
    if(NOT EXISTS ${PREFIX}/${path} OR IS_DIRECTORY ${PREFIX}/${path})
        message(SEND_ERROR "not installed: ${path}")
    endif()
endfunction()

function(expect_valid tool path)
    execute_process(COMMAND ${ARGN} ${PREFIX}/${path}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "${tool} rejects ${path}:\n${output}")
    endif()
endfunction()

# The program, runnable, with its catalogues beside it.
expect_file(lib/tavrix/tavrix)
execute_process(COMMAND test -x ${PREFIX}/lib/tavrix/tavrix RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(SEND_ERROR "lib/tavrix/tavrix is not executable")
endif()
foreach(language hu de)
    if(EXISTS ${BUILD_DIR}/bin/message/dor_${language}.mo)
        expect_file(lib/tavrix/message/dor_${language}.mo)
    else()
        message(STATUS "dor_${language}.mo was not built: not checked")
    endif()
endforeach()

# The command line program beside it, with its manual page and completion.
expect_file(bin/tavrix-decode)
expect_file(share/man/man1/tavrix-decode.1.gz)
expect_file(share/bash-completion/completions/tavrix-decode)
execute_process(COMMAND ${PREFIX}/bin/tavrix-decode R2 yellow violet red gold
    RESULT_VARIABLE result OUTPUT_VARIABLE line)
if(NOT result EQUAL 0 OR NOT line STREQUAL "  4.70 kohm +/- 5%\n")
    message(SEND_ERROR "the installed tavrix-decode answers ${result}: '${line}'")
endif()

# The launcher: a relative link to the program.
if(NOT IS_SYMLINK ${PREFIX}/bin/tavrix)
    message(SEND_ERROR "bin/tavrix is not a link")
else()
    file(READ_SYMLINK ${PREFIX}/bin/tavrix target)
    if(NOT target STREQUAL "../lib/tavrix/tavrix")
        message(SEND_ERROR "bin/tavrix points to ${target}")
    endif()
    file(REAL_PATH ${PREFIX}/bin/tavrix resolved)
    file(REAL_PATH ${PREFIX}/lib/tavrix/tavrix program)
    if(NOT resolved STREQUAL program)
        message(SEND_ERROR "bin/tavrix does not reach lib/tavrix/tavrix")
    endif()
endif()

# Desktop integration.
set(desktop share/applications/org.example.Tavrix.desktop)
set(metainfo share/metainfo/org.example.Tavrix.metainfo.xml)
expect_file(${desktop})
expect_file(${metainfo})
expect_file(share/icons/hicolor/scalable/apps/org.example.Tavrix.svg)
foreach(size 16 32 48 64 128 256)
    expect_file(share/icons/hicolor/${size}x${size}/apps/org.example.Tavrix.png)
endforeach()

# The newest release the metadata lists is the one being built.
file(READ ${PREFIX}/${metainfo} metainfo_text)
string(REGEX MATCH "<release version=\"([^\"]*)\"" newest_release "${metainfo_text}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(SEND_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1}, not ${VERSION}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    expect_valid(desktop-file-validate ${desktop} ${DESKTOP_FILE_VALIDATE})
else()
    message(STATUS "desktop-file-validate not found: desktop entry not validated")
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    expect_valid(appstreamcli ${metainfo} ${APPSTREAMCLI} validate --no-net)
else()
    message(STATUS "appstreamcli not found: metainfo not validated")
endif()

# The installed program must not look for libraries in the build tree.
find_program(READELF readelf)
if(READELF)
    execute_process(COMMAND ${READELF} -d ${PREFIX}/lib/tavrix/tavrix OUTPUT_VARIABLE dynamic)
    string(REGEX MATCH "R(UN)?PATH[^\n]*" search_path "${dynamic}")
    if(search_path MATCHES "${BUILD_DIR}")
        message(SEND_ERROR "the installed program searches the build tree: ${search_path}")
    endif()
endif()
