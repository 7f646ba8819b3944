# Writes FILE.gz and, where brotli is there, FILE.br beside each file of the
# site that compresses (not the PNG icons):
#   cmake -DSITE=... -DFILES=a,b -DGZIP=... [-DBROTLI=...] -DSTAMP=... -P compress.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" files "${FILES}")
foreach(file IN LISTS files)
    if(file STREQUAL "./" OR file MATCHES "\\.png$")
        continue()
    endif()
    set(path ${SITE}/${file})
    execute_process(COMMAND ${GZIP} -9 --no-name --keep --force ${path} COMMAND_ERROR_IS_FATAL ANY)
    if(BROTLI)
        execute_process(COMMAND ${BROTLI} --best --keep --force ${path} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
file(TOUCH ${STAMP})
