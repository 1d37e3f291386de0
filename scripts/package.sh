#!/usr/bin/env bash
# Builds the program in release mode with Debian's hardening flags and writes its Debian package
# (CPack, cmake/Packaging.cmake) into dist/; lintian, when installed, must find no error in it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The package keeps the modes of the folders the install makes, and these follow the umask.
umask 022
dir=build-package
bash scripts/deps.sh
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BUILD_TESTS=OFF \
  -DSUDOKU_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" > /dev/null
cmake --build "$dir" -j "$(nproc)"
rm -rf "$dir/packages"
cpack --config "$dir/CPackConfig.cmake" -B "$dir/packages" > /dev/null
deb=$(echo "$dir"/packages/*.deb)
mkdir -p dist
cp "$deb" dist/
deb="dist/$(basename "$deb")"
echo "$deb"
if command -v lintian > /dev/null; then
  lintian --fail-on error "$deb"
fi
