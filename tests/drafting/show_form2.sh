#!/bin/bash
# Screenshot of the drafting window under Xvfb at a given screen size.
# Usage: show_form2.sh <build dir> <width> <height> <out.png> [--menu]
set -eu
build=$1
w=$2
h=$3
out=$4
extra=${5:-}
xvfb-run -a -s "-screen 0 ${w}x${h}x24" bash -c "
  '$build/tests/drafting/show_form2' $extra &
  pid=\$!
  sleep 3
  import -window root '$out'
  kill \$pid
"
