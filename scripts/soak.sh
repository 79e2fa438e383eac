#!/usr/bin/env bash
# The long storm: SEEDS seeds (default 10) of EVENTS random user events (default 1,000), each at
# 1366x768 and at 1920x1080, on the sanitizer build (build-sanitize/, made when missing). A
# failing run prints its seed and the event log that replays it (tests/e2e/monkey.py --replay).
#   [SOAK_JOBS=N] bash scripts/soak.sh [SEEDS] [EVENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="${1:-10}"
events="${2:-1000}"
bash scripts/deps.sh
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRIMOSA_ASAN=ON -DDRIMOSA_BENCHMARKS=OFF
source scripts/sanitizer_env.sh
cmake --build build-sanitize -j"$(nproc)"
mkdir -p build-sanitize/soak
rm -f build-sanitize/soak/failed
# One run: its own Xvfb, its log beside the others; a failure leaves a mark for the count.
run() {
  local seed="$1" screen="$2" log="build-sanitize/soak/seed$1_$2.log"
  if ! tests/e2e/x_server.py "${screen}x24" /usr/bin/python3 tests/e2e/monkey.py build-sanitize/DrimosaApp \
         --seed "$seed" --events "$events" --log "$log" > "${log%.log}.out" 2>&1; then
    echo "seed $seed at $screen" >> build-sanitize/soak/failed
  fi
  tail -n 3 "${log%.log}.out"
}
export -f run
export events
# SOAK_JOBS runs (default 1) go at once, each on its own display.
for seed in $(seq 1 "$seeds"); do printf '%s 1366x768\n%s 1920x1080\n' "$seed" "$seed"; done |
  xargs -P "${SOAK_JOBS:-1}" -L 1 bash -c 'run "$0" "$1"'
failed=$( (cat build-sanitize/soak/failed 2>/dev/null || true) | wc -l)
echo "soak: $((seeds * 2)) runs of $events events, $failed failed (event logs in build-sanitize/soak/)"
[[ $failed -eq 0 ]] || cat build-sanitize/soak/failed
[[ $failed -eq 0 ]]
