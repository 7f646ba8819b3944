# Registers each GoogleTest case of a test program with ctest, named
# PREFIX.Suite.Case, so that a failure names its case:
#   tavrix_add_gtests(TARGET PREFIX)
# Natively the program lists its own cases when ctest starts. A cross-built
# program would need its emulator (Wine) to list them at each run, so there
# the cases are read from the sources; a parameterised test is then one
# entry for all its rows.
include(GoogleTest)

function(tavrix_add_gtests target prefix)
    if(CMAKE_CROSSCOMPILING)
        # The test sources only, not the catalogues built into the target.
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        gtest_add_tests(TARGET ${target} SOURCES ${sources} TEST_PREFIX ${prefix}.)
    else()
        gtest_discover_tests(${target} TEST_PREFIX ${prefix}. DISCOVERY_MODE PRE_TEST)
    endif()
endfunction()
