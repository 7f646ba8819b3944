# The languages the program ships, one for each translation
# message/dor_<language>.po: a new translation is a new file there.
file(GLOB tavrix_translations CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../message/dor_*.po)
set(TAVRIX_LANGUAGES)
foreach(po IN LISTS tavrix_translations)
    get_filename_component(name ${po} NAME_WE)
    string(REGEX REPLACE "^dor_" "" language ${name})
    list(APPEND TAVRIX_LANGUAGES ${language})
endforeach()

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
