# Builds the Debian package and checks its fields and contents:
#   cmake -DBUILD_DIR=... -DOUTPUT_DIR=... -DDPKG_DEB=... [-DCONFIG=...] -P check_deb.cmake

file(REMOVE_RECURSE ${OUTPUT_DIR})
set(config_args)
if(CONFIG)
    set(config_args -C ${CONFIG})
endif()
execute_process(
    COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${OUTPUT_DIR} ${config_args}
    WORKING_DIRECTORY ${BUILD_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${OUTPUT_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

function(expect_field field expected)
    execute_process(COMMAND ${DPKG_DEB} --field ${packages} ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT value MATCHES "${expected}")
        message(SEND_ERROR "${field}: '${value}' does not match '${expected}'")
    endif()
endfunction()

expect_field(Package "^tavrix$")
expect_field(Version "^0\\.4\\.0$")
expect_field(Maintainer "^The Tavrix developers <tavrix@example\\.org>$")
expect_field(Section "^electronics$")
expect_field(Description "^Colour code decoder\n")
# Worked out from the libraries the program links.
expect_field(Depends "libqt6widgets6")
expect_field(Depends "libc6")

execute_process(COMMAND ${DPKG_DEB} --contents ${packages} OUTPUT_VARIABLE contents)
foreach(entry
        "./usr/lib/tavrix/tavrix\n"
        "./usr/bin/tavrix -> \\.\\./lib/tavrix/tavrix"
        "./usr/bin/tavrix-decode\n"
        "./usr/share/man/man1/tavrix-decode\\.1\\.gz"
        "./usr/share/bash-completion/completions/tavrix-decode\n"
        "./usr/share/applications/org\\.example\\.Tavrix\\.desktop"
        "./usr/share/metainfo/org\\.example\\.Tavrix\\.metainfo\\.xml"
        "./usr/share/icons/hicolor/scalable/apps/org\\.example\\.Tavrix\\.svg")
    if(NOT contents MATCHES "${entry}")
        message(SEND_ERROR "not in the package: ${entry}\n${contents}")
    endif()
endforeach()
foreach(language hu de)
    if(EXISTS ${BUILD_DIR}/bin/message/dor_${language}.mo AND
       NOT contents MATCHES "./usr/lib/tavrix/message/dor_${language}\\.mo")
        message(SEND_ERROR "not in the package: dor_${language}.mo")
    endif()
endforeach()
