# Writes the service worker: each file of the site with the SHA-256 of its
# contents, and a cache name made of them all, so that a visit after a new
# build fills a new cache with exactly the files of that build.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" files "${FILES}")
set(digests "")
set(entries "")
foreach(file IN LISTS files)
    # The site's address stands for its index.html.
    set(path ${file})
    if(file STREQUAL "./")
        set(path index.html)
    endif()
    file(SHA256 ${SITE}/${path} digest)
    string(APPEND digests "${digest}")
    list(APPEND entries "    \"${file}\": \"${digest}\"")
endforeach()
list(JOIN entries ",\n" FILES)
string(SHA256 combined "${digests}")
string(SUBSTRING ${combined} 0 16 CACHE_NAME)
file(READ ${TEMPLATE} text)
string(REPLACE "@FILES@" "${FILES}" text "${text}")
string(REPLACE "@CACHE@" "tavrix-${CACHE_NAME}" text "${text}")
file(WRITE ${OUTPUT} "${text}")
