# Sourced by the scripts that run sanitizer builds: any report stops the process with a failure,
# with the known toolchain artefacts suppressed one by one in scripts/sanitizers/.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# strict_string_checks stays off: it makes strndup() check all n bytes, and libxkbcommon-x11 (which
# Qt's xcb plugin calls at start-up) rightly hands strndup() names that end with their buffer.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$here/sanitizers/ubsan.supp"
export LSAN_OPTIONS="suppressions=$here/sanitizers/lsan.supp:print_suppressions=0"
