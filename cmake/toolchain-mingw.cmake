# Cross-builds for Windows with Debian's MinGW-w64 toolchains. ORVANTA_WINDOWS_ARCH picks i686 (the
# shipped 32-bit executable) or x86_64 (the build whose tests run under Wine on machines that
# cannot execute 32-bit code).
#
# The shipped executable is built by the -win32 variant, whose C++ runtime sits on Windows' own
# threads, so no POSIX thread layer is linked in (about 26 KB of it); it has no std::mutex or
# std::thread, which nothing on Windows uses. The tests' build keeps the -posix variant, as
# GoogleTest needs std::mutex; the engine runs the same code on either.
set(ORVANTA_WINDOWS_ARCH i686 CACHE STRING "i686 or x86_64")
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ORVANTA_WINDOWS_ARCH})
set(triple ${ORVANTA_WINDOWS_ARCH}-w64-mingw32)
if(ORVANTA_WINDOWS_ARCH STREQUAL i686)
  set(threads win32)
else()
  set(threads posix)
endif()
set(CMAKE_C_COMPILER ${triple}-gcc-${threads})
set(CMAKE_CXX_COMPILER ${triple}-g++-${threads})
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
