#!/usr/bin/env bash
# A learner works spelling with the keyboard alone on a desktop with a window manager: SPELLING
# opens the exercise, Space asks the first word and puts the caret in the answer box, the answer
# is typed with a blank in it (a blank of the answer, not a press of NEXT) and in other letter
# case than the list has it, and Escape goes back to the main window. The saved list holds the
# raised spelling level of the word.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    open_exercise "$2" "${main_spelling[@]}"
    xdotool key space
    xdotool type --delay 20 "To Be"
    leave_exercise_save_and_exit
    exit 0
fi

run_with_word 'to be (was, been) [tu bi]  =  byt' "$@"

expect_saved_levels 0 0 0 1 0
echo "PASS"
