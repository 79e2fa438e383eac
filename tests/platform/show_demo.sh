#!/usr/bin/env bash
# Takes a screenshot of the demo window under Xvfb: show_demo.sh <build dir> <output.png>
set -euo pipefail
build=${1:?build dir}
out=${2:?output png}
xvfb-run -a -s "-screen 0 800x600x24" bash -c "
  '$build/tests/platform/show_platform_demo' &
  app=\$!
  sleep 3
  import -window root '$out'
  kill \$app
"
