# Fails when the Qt-free core includes the window or Qt:
#   cmake -DSOURCE_DIR=<tree> -P check-core-includes.cmake
# Every #include in codes/, i18n/, strings/, answers/, drawing/ and decode/ is read; one naming
# a frmmain/ header or a Qt header (<Q...>, <qt...>, "Q...") is an error.
cmake_minimum_required(VERSION 3.25)

set(core_folders codes i18n strings answers drawing decode)
# Includes that must go, each "file|header". One that no longer occurs is
# an error too, so the list only shrinks.
set(allowed)

set(patterns)
foreach(folder IN LISTS core_folders)
    foreach(extension h hpp cpp cc in)
        list(APPEND patterns ${SOURCE_DIR}/${folder}/*.${extension})
    endforeach()
endforeach()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${patterns})
if(NOT sources)
    message(FATAL_ERROR "No sources under ${SOURCE_DIR}")
endif()

set(failures)
set(unused ${allowed})
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]*)")
            continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        if(header MATCHES "(^|/)frmmain/" OR header MATCHES "^(Q|qt)")
            if("${source}|${header}" IN_LIST allowed)
                list(REMOVE_ITEM unused "${source}|${header}")
            else()
                list(APPEND failures "${source}: ${line}")
            endif()
        endif()
    endforeach()
endforeach()
foreach(entry IN LISTS unused)
    list(APPEND failures "no longer included, take it off the list: ${entry}")
endforeach()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "The Qt-free core includes the window or Qt:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of the core include neither the window nor Qt")
