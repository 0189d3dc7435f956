#!/usr/bin/env bash
# A learner works the word box with the keyboard alone on a desktop with a window manager:
# WORD BOX opens the exercise, Space shows the first word's cubes, typing the word moves its
# cubes down in order, and Escape goes back to the main window. The saved list holds the raised
# level of the word in the word box.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    open_exercise "$2" "${main_word_box[@]}"
    xdotool key space
    xdotool type cat
    leave_exercise_save_and_exit
    exit 0
fi

run_with_one_word_list "$@"

expect_saved_levels 0 0 0 0 1
echo "PASS"
