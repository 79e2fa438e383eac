#!/usr/bin/env bash
# Starts the program of a ready program folder from where you are, as scripts/run.sh does after
# its build: the program runs in its own folder, while the drawing's path (the optional second
# argument) and a relative DRIMOSA_PRINT_PDF are taken from where you are.
# Usage: scripts/start_program.sh <program folder> [drawing.tca]
set -euo pipefail
caller_dir=$PWD
program_dir=$1
shift
case ${DRIMOSA_PRINT_PDF:-} in
  '' | /*) ;;
  *) export DRIMOSA_PRINT_PDF=$caller_dir/$DRIMOSA_PRINT_PDF ;;
esac
cd "$program_dir"
if (($#)); then
  case $1 in
    /*) drawing=$1 ;;
    *) drawing=$caller_dir/$1 ;;
  esac
  exec ./DrimosaApp "$drawing"
fi
exec ./DrimosaApp
