#!/usr/bin/env bash
# The sanitizer step of CI, after the normal build (build/): DrimosaApp and test_reader_fuzz
# alone, compiled with the address and undefined-behaviour sanitizers into build-sanitize-ci/,
# then the reader fuzz table, the damage of every reader's field table (test_reader_fuzz holds
# both), a start of the program on a damaged backup, settings and calibration table, and one seed
# of the event storm on them. Any sanitizer report fails the step.
#
# Kept within CI's time on two cores as on eight: only these two targets are compiled, at -O1
# with line tables only (-g1, enough for the reports' file and line), and the program folder's
# data files (font, pictures, factory settings) are copied from build/DrimosaApp rather than
# made again by sanitized tools: they are the same bytes.
#
# The step has two halves, which scripts/test.sh runs apart: "build" (the sanitized tree, which
# scripts/test.sh builds at the lowest priority beside the tests, in the processor time their
# end-to-end runs leave while they wait for the program) and "run" (the checks on it).
#   bash scripts/sanitizer_step.sh [build|run]   (both without an argument; SANITIZER_JOBS,
#                                                FUZZ_ROUNDS, STORM_SEED, STORM_EVENTS may be set)
set -euo pipefail
cd "$(dirname "$0")/.."
half="${1:-both}"
[[ -x build/DrimosaApp/DrimosaApp ]] || { echo "sanitizer step: build/ must be built first" >&2; exit 1; }
# The environment first: the build lists the tests by running the sanitized test program.
source scripts/sanitizer_env.sh
if [[ "$half" != run ]]; then
  cmake -S . -B build-sanitize-ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
        -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DDRIMOSA_ASAN=ON -DDRIMOSA_BENCHMARKS=OFF > /dev/null
  cmake --build build-sanitize-ci -j"${SANITIZER_JOBS:-$(nproc)}" --target DrimosaApp test_reader_fuzz
  cp -rn build/DrimosaApp/. build-sanitize-ci/DrimosaApp/
fi
[[ "$half" == build ]] && exit 0
export QT_QPA_PLATFORM=offscreen
DRIMOSA_FUZZ_ROUNDS="${FUZZ_ROUNDS:-1000}" build-sanitize-ci/tests/app/files/test_reader_fuzz
unset QT_QPA_PLATFORM
tests/e2e/x_server.py 1366x768x24 /usr/bin/python3 tests/e2e/damaged_files.py build-sanitize-ci/DrimosaApp --start-only
tests/e2e/x_server.py 1366x768x24 /usr/bin/python3 tests/e2e/monkey.py build-sanitize-ci/DrimosaApp \
  --seed "${STORM_SEED:-1}" --events "${STORM_EVENTS:-300}" --log build-sanitize-ci/storm.log
echo "sanitizer step: the reader fuzz and damage tables, the damaged start and storm seed ${STORM_SEED:-1} ran clean under ASan and UBSan"
