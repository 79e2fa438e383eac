#!/usr/bin/env bash
# Installs the dependencies, builds the program folder in build/ (the program, the checker and
# the files the build writes beside them; not the tests) and starts the program from it.
# An optional argument is the path of a drawing to open (relative to where you are).
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "$0")/.."
bash scripts/deps.sh
source scripts/build_config.sh
cmake -S . -B build "${BUILD_CONFIG[@]}"
cmake --build build -j"$(nproc)" --target program_folder
cd build/DrimosaApp
if (($#)); then
  case $1 in
    /*) drawing=$1 ;;
    *) drawing=$caller_dir/$1 ;;
  esac
  exec ./DrimosaApp "$drawing"
fi
exec ./DrimosaApp
