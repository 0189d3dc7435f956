#!/usr/bin/env bash
# A learner works flash cards with the keyboard alone on a desktop with a window manager:
# TRAINING 2 opens the exercise, which takes the keyboard by itself; Space brings up the first
# card, Space again reveals its word, K says it was known and Escape goes back to the main window.
# The saved list holds the raised flash-card level of the word.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    open_exercise "$2" "${main_training2[@]}"
    xdotool key space
    xdotool key space
    xdotool key k
    leave_exercise_save_and_exit
    exit 0
fi

run_with_one_word_list "$@"

expect_saved_levels 0 0 1 0 0
echo "PASS"
