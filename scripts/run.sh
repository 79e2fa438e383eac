#!/usr/bin/env bash
# Installs the dependencies, builds the program folder in build/ (the program, the checker and
# the files the build writes beside them; not the tests) and starts the program from it.
# An optional argument is the path of a drawing to open (relative to where you are); a relative
# DRIMOSA_PRINT_PDF is taken from where you are too (scripts/start_program.sh).
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh
source scripts/build_config.sh
cmake -S . -B build "${BUILD_CONFIG[@]}"
cmake --build build -j"$(nproc)" --target program_folder
cd "$caller_dir"
exec bash "$root/scripts/start_program.sh" "$root/build/DrimosaApp" "$@"
