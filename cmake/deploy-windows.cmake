# At install time: the DLLs that the program and its plugins import, found in
# the given folders (Qt's and the MinGW run-time's), copied beside the program.
# Windows' own DLLs are in none of the folders and so stay out.
#   TAVRIX_DEPLOY_FILES    the program and its plugins, as built
#   TAVRIX_DEPLOY_DIRS     the folders to take DLLs from
#   TAVRIX_DEPLOY_OBJDUMP  MinGW's objdump, which lists a file's imports
set(pending ${TAVRIX_DEPLOY_FILES})
set(seen)
set(dlls)
while(pending)
    list(POP_FRONT pending file)
    execute_process(COMMAND ${TAVRIX_DEPLOY_OBJDUMP} -p ${file}
        OUTPUT_VARIABLE headers RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TAVRIX_DEPLOY_OBJDUMP} cannot read ${file}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" key)
        # No IN_LIST: install scripts run without the project's policies.
        list(FIND seen ${key} index)
        if(NOT index EQUAL -1)
            continue()
        endif()
        list(APPEND seen ${key})
        foreach(dir IN LISTS TAVRIX_DEPLOY_DIRS)
            if(EXISTS ${dir}/${name})
                list(APPEND dlls ${dir}/${name})
                list(APPEND pending ${dir}/${name})
                break()
            endif()
        endforeach()
    endforeach()
endwhile()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY FILES ${dlls})
