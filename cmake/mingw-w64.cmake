# Cross-compiles the Windows program with mingw-w64 (the posix thread model, for
# std::thread): 64-bit, linked statically so that Zelmo.exe needs no DLL beyond the
# system's, and stripped. ctest runs the Windows test programs under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZELMO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZELMO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELMO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELMO_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZELMO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")

# Sets up a wine prefix of its own on first use, then runs the program in it.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
