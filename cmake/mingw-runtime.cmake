# The folders of the MinGW run-time DLLs that a program built by COMPILER
# loads (libstdc++ and winpthread; Qt's DLLs use them shared too).
function(tavrix_mingw_runtime_dirs out compiler)
    set(dirs)
    foreach(dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${compiler} -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(dir ${path} DIRECTORY)
        list(APPEND dirs ${dir})
    endforeach()
    set(${out} ${dirs} PARENT_SCOPE)
endfunction()
