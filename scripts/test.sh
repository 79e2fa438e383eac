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
# The sanitizer step's tree is built beside the tests at the lowest priority: it takes the
# processor time the end-to-end runs leave while they wait for the program, and little from the
# rest. Its log is shown when it fails.
# (In a process group of its own, so that a failed test run ends the whole build.)
setsid nice -n 19 bash scripts/sanitizer_step.sh build > build/sanitizer_build.log 2>&1 &
sanitizer_build=$!
trap 'kill -- -"$sanitizer_build" 2> /dev/null || true' EXIT
# One slot of the "cpus" resource per core: a unit test takes one (cmake/Drimosa.cmake), so at most
# one runs on each core; and two slots of the "e2e" resource per core: an end-to-end run, which
# mostly waits for the program, takes one (tests/e2e/CMakeLists.txt). Three jobs for each core in
# all, so that each kind keeps its share whichever CTest starts first.
resources="$PWD/build/cpus.json"   # CTest reads it from inside build/
{
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpus": ['
  for ((k = 0; k < $(nproc); ++k)); do printf '%s{"id": "%d", "slots": 1}' "$([[ $k -gt 0 ]] && echo ,)" "$k"; done
  printf '], "e2e": [{"id": "0", "slots": %d}]}]}\n' "$((2 * $(nproc)))"
} > "$resources"
# CTest starts the tests it knows to be longest first, from the times it keeps of earlier runs.
# A clean clone has none: it is given the times of a run on the 8-core machine
# (tests/test_costs.txt), so that a four-minute test does not start last and end the run alone.
if [[ ! -s build/Testing/Temporary/CTestCostData.txt ]]; then
  mkdir -p build/Testing/Temporary
  cp tests/test_costs.txt build/Testing/Temporary/CTestCostData.txt
fi
ctest --test-dir build --output-on-failure -j"$((3 * $(nproc)))" --resource-spec-file "$resources" ||
  { status=$?; bash scripts/failed_tests.sh build; exit "$status"; }
wait "$sanitizer_build" || { status=$?; cat build/sanitizer_build.log; exit "$status"; }
trap - EXIT
bash scripts/sanitizer_step.sh run
