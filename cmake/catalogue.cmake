# The one rule that compiles a translation source into an MO catalogue:
#   tavrix_catalogue(PO MO [MSGFMT_OPTION...])
# PO may be relative to the calling folder; MO's folder is made if missing.
find_program(MSGFMT_EXECUTABLE msgfmt)

function(tavrix_catalogue po mo)
    if(NOT MSGFMT_EXECUTABLE)
        message(FATAL_ERROR "msgfmt (gettext) is needed to compile ${po}")
    endif()
    get_filename_component(po ${po} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(folder ${mo} DIRECTORY)
    get_filename_component(name ${mo} NAME)
    add_custom_command(
        OUTPUT ${mo}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${MSGFMT_EXECUTABLE} ${ARGN} -o ${mo} ${po}
        DEPENDS ${po}
        COMMENT "Compiling ${name}"
        VERBATIM)
endfunction()
