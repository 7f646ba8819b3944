# Installs what the page's tests drive Chromium with, from the lock file:
#   cmake -DNPM=... -DSOURCE_DIR=... -DDIR=... -P npm-install.cmake
# Where the npm registry cannot be reached (no network, or a proxy whose
# certificate this machine does not trust), the Chromium tests cannot run:
# DIR/unavailable.txt then says why, and they report themselves skipped.
# Any other failure of npm fails the build.
file(MAKE_DIRECTORY ${DIR})
file(COPY ${SOURCE_DIR}/package.json ${SOURCE_DIR}/package-lock.json DESTINATION ${DIR})
file(REMOVE ${DIR}/unavailable.txt)
execute_process(
    COMMAND ${NPM} ci --prefix ${DIR} --no-audit --no-fund --prefer-offline
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    string(REGEX MATCH
           "ENOTFOUND|EAI_AGAIN|ECONNREFUSED|ECONNRESET|ETIMEDOUT|ENETUNREACH|SELF_SIGNED_CERT_IN_CHAIN|UNABLE_TO_GET_ISSUER_CERT|UNABLE_TO_VERIFY_LEAF_SIGNATURE|CERT_[A-Z_]+"
           unreachable "${output}")
    if(NOT unreachable)
        message(FATAL_ERROR "npm ci failed:\n${output}")
    endif()
    file(WRITE ${DIR}/unavailable.txt
         "the npm registry could not be reached (${unreachable}), so playwright-core and axe-core are missing\n")
    message(WARNING "The npm registry could not be reached (${unreachable}): "
                    "the page's Chromium tests will be skipped")
endif()
file(TOUCH ${DIR}/installed.stamp)
