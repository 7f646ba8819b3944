# Cross build for 64-bit Windows with MinGW-w64; tests run under Wine.
# TAVRIX_QT_WINDOWS names the prefix of a Qt built for it
# (tools/build-qt-windows); without one only the Qt-free core builds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triple x86_64-w64-mingw32)
# The POSIX thread model gives std::thread and std::mutex, and is the one
# Qt is built with; the plain name is whichever model the system's
# alternative points at.
find_program(CMAKE_C_COMPILER NAMES ${mingw_triple}-gcc-posix ${mingw_triple}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${mingw_triple}-g++-posix ${mingw_triple}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${mingw_triple}-windres REQUIRED)
find_program(CMAKE_OBJDUMP NAMES ${mingw_triple}-objdump REQUIRED)

# Libraries and headers only from the target's root and the Windows Qt; build
# tools (msgfmt, Qt's moc and rcc) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(TAVRIX_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TAVRIX_QT_WINDOWS})
    list(APPEND CMAKE_PREFIX_PATH ${TAVRIX_QT_WINDOWS})
    set(QT_HOST_PATH /usr CACHE PATH "Qt for the build machine, for its tools")
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()

# Where Wine finds the DLLs: the MinGW run-time (shared, as Qt's DLLs use it)
# and Qt's.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-runtime.cmake)
tavrix_mingw_runtime_dirs(TAVRIX_WINDOWS_DLL_DIRS ${CMAKE_CXX_COMPILER})
if(TAVRIX_QT_WINDOWS)
    list(APPEND TAVRIX_WINDOWS_DLL_DIRS ${TAVRIX_QT_WINDOWS}/bin)
endif()
list(JOIN TAVRIX_WINDOWS_DLL_DIRS : tavrix_wine_path)

# ctest runs every test executable through Wine, in a prefix of the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/wine-run --dll-path=${tavrix_wine_path} ${CMAKE_BINARY_DIR}/wine)
