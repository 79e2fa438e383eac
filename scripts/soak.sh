#!/usr/bin/env bash
# The long storm: SEEDS seeds (default 10) of EVENTS random user events (default 1,000), each at
# 1366x768 and at 1920x1080, on the sanitizer build (build-sanitize/, made when missing). A
# failing run prints its seed and the event log that replays it (tests/e2e/monkey.py --replay).
#   bash scripts/soak.sh [SEEDS] [EVENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="${1:-10}"
events="${2:-1000}"
bash scripts/deps.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRIMOSA_ASAN=ON -DDRIMOSA_BENCHMARKS=OFF
source scripts/sanitizer_env.sh
cmake --build build-sanitize -j"$(nproc)"
mkdir -p build-sanitize/soak
failed=0
for seed in $(seq 1 "$seeds"); do
  for screen in 1366x768 1920x1080; do
    log="build-sanitize/soak/seed${seed}_${screen}.log"
    if xvfb-run -a -s "-screen 0 ${screen}x24" /usr/bin/python3 tests/e2e/monkey.py build-sanitize/DrimosaApp \
         --seed "$seed" --events "$events" --log "$log"; then
      :
    else
      failed=$((failed + 1))
    fi
  done
done
echo "soak: $((seeds * 2)) runs of $events events, $failed failed (event logs in build-sanitize/soak/)"
[[ $failed -eq 0 ]]
