#!/usr/bin/env bash
# A learner works multiple choice with the keyboard alone on a desktop with a window manager:
# TRAINING 1 opens the exercise, Space asks the first question, 1 answers with the first line,
# which on a list of one word is the right one, and Escape goes back to the main window. The
# saved list holds the raised level of the word in the first direction.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    open_exercise "$2" "${main_training1[@]}"
    xdotool key space
    xdotool key 1
    leave_exercise_save_and_exit
    exit 0
fi

run_with_one_word_list "$@"

expect_saved_levels 1 0 0 0 0
echo "PASS"
