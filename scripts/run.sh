#!/usr/bin/env bash
# Installs the dependencies, builds into build/ and starts the program from its folder.
# An optional argument is the path of a drawing to open.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
cd build/DrimosaApp
if (($#)); then
  exec ./DrimosaApp "$(realpath -- "$OLDPWD/$1" 2>/dev/null || echo "$1")"
fi
exec ./DrimosaApp
