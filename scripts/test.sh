#!/usr/bin/env bash
# Builds everything and runs every test: once as built for use, once more under
# AddressSanitizer and UndefinedBehaviorSanitizer (with clang, in a second build folder).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CXX=clang++ bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
