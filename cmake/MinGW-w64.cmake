# Cross-compiling for Windows x86-64 with Debian's MinGW-w64 (POSIX threads,
# which std::thread needs):
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake
# The libraries built for Windows are looked up under CMAKE_FIND_ROOT_PATH
# (add a prefix with -DWENDRAL_WINDOWS_PREFIX=<folder>); packages and programs
# are still found on the host, so the framework's CMake files and its host
# tool juceaide come from Debian's Linux package.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WENDRAL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WENDRAL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WENDRAL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${WENDRAL_MINGW}-windres)
set(CMAKE_AR ${WENDRAL_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${WENDRAL_MINGW}-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP ${WENDRAL_MINGW}-strip CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${WENDRAL_MINGW}-objdump CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${WENDRAL_MINGW} ${WENDRAL_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The MinGW runtime is linked into every binary, so a program or plug-in
# imports nothing but Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# GCC keeps the Windows x64 stack aligned to 16 bytes only, so a 32-byte
# vector spilled to the stack may sit misaligned; the assembler turns aligned
# vector moves into unaligned ones, which cost the same on aligned data.
set(CMAKE_C_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")
set(CMAKE_CXX_FLAGS_INIT "-Wa,-muse-unaligned-vector-move")

# Test programs run under Wine on this machine (ctest puts the runner first).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run)
