#!/usr/bin/env bash
# After a CTest run that failed: each failed test's name with the first lines that say why, so the
# reasons stand together at the end of a long log (a CI log is often read from its end).
#   bash scripts/failed_tests.sh build
set -uo pipefail
tree="${1:-build}"
log="$tree/Testing/Temporary/LastTest.log"
failed="$tree/Testing/Temporary/LastTestsFailed.log"
[[ -f "$log" && -f "$failed" ]] || exit 0
echo "---- why each failed test failed (the whole output is above) ----"
cut -d: -f2- "$failed" | while IFS= read -r name; do
  awk -v name="$name" '
    /^[0-9]+\/[0-9]+ Testing: / && substr($0, index($0, "Testing: ") + 9) == name { inside = 1; shown = 0; next }
    inside && /^<end of output>/ { exit }
    inside && NF { last = $0 }
    # A Python traceback: its exception line (the first unindented line after the frames) with
    # the last frame it was raised in; whatever the exception is called.
    inside && /^Traceback / { traceback = 1; frame = ""; next }
    inside && traceback && /^  File / { frame = $0; next }
    inside && traceback && /^ / { next }
    inside && traceback && NF {
      traceback = 0
      if (shown < 4) { print name ": " substr($0, 1, 300) (frame == "" ? "" : "  [" substr(frame, 3, 200) "]"); shown++ }
      next
    }
    inside && shown < 4 && /FAILED|Failure|Error|error:|Expected|Timeout|changed what lies|^made |^removed |^changed / {
      print name ": " substr($0, 1, 300); shown++
    }
    END { if (!shown) print name ": " (last == "" ? "(no output)" : "its last line: " substr(last, 1, 300)) }
  ' "$log"
done
