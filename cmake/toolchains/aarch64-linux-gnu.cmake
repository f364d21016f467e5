# Cross build for 64-bit ARM Linux on a Debian x86-64 machine: Debian's cross compiler and the
# ARM64 libraries installed beside the machine's own (multiarch), run through qemu's user-mode
# emulator. scripts/setup-arm64 installs all of it; the `arm64` preset uses this file.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(ZARN_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${ZARN_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZARN_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ZARN_TRIPLET})

# Multiarch keeps the ARM64 libraries under /usr/lib/aarch64-linux-gnu of this same root, so
# there is no sysroot: headers are shared, and CMake looks up libraries and package configs
# under the triplet's folder. pkg-config's cross wrapper reads only the ARM64 .pc files.
set(PKG_CONFIG_EXECUTABLE ${ZARN_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for ARM64")

# Build-time generators (sounds, art, the font atlas, the course check), test discovery and
# the tests themselves run through the emulator. Mesa's ARM64 drivers come from the multiarch
# libraries; /lib/ld-linux-aarch64.so.1 is libc6:arm64's, so qemu needs no prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
