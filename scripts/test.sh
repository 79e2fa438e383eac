#!/usr/bin/env bash
# Installs the dependencies, builds into build/ and runs every test.
#   bash scripts/test.sh              the normal build in build/
#   bash scripts/test.sh --sanitize   a second tree, build-sanitize/, compiled with the address
#                                     and undefined-behaviour sanitizers; every test runs in it
# The normal run ends with the sanitizer step: the program and the reader fuzz test alone built
# with the same sanitizers in build-sanitize-ci/, the fuzz table and one storm seed run on them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
if [[ "${1:-}" == "--sanitize" ]]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRIMOSA_ASAN=ON \
        -DDRIMOSA_BENCHMARKS=OFF
  source scripts/sanitizer_env.sh
  cmake --build build-sanitize -j"$(nproc)"
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --timeout 1500 ||
    { status=$?; bash scripts/failed_tests.sh build-sanitize; exit "$status"; }
  exit 0
fi
source scripts/build_config.sh
cmake -S . -B build "${BUILD_CONFIG[@]}"
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)" || { status=$?; bash scripts/failed_tests.sh build; exit "$status"; }
bash scripts/sanitizer_step.sh
