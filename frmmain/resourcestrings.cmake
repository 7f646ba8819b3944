# The module's resource strings, a library of their own: plain data without
# Qt, so the core's tests, the fuzzer and the bench link them without the
# window. Included by the top level and by the fuzzer's own project.
add_library(tavrix_strings STATIC
    ${CMAKE_CURRENT_LIST_DIR}/resourcestrings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resourcestrings.h
)
get_filename_component(tavrix_strings_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
target_include_directories(tavrix_strings PUBLIC ${tavrix_strings_root})
