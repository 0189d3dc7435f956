#!/usr/bin/env bash
# A learner works flash cards with the keyboard alone on a desktop with a window manager:
# TRAINING 2 opens the exercise, which takes the keyboard by itself; Space brings up the first
# card, Space again reveals its word, K says it was known and Escape goes back to the main window.
# The saved list holds the raised flash-card level of the word.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

main_training2=(581 136)

# The window given has the keyboard focus.
has_keyboard() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowactivate --sync "$main"
    open_animals
    click "$main" "${main_training2[@]}"
    exercise=$(wait_for_window "$trainer" '^Kelto$')
    wait_until "the exercise did not take the keyboard" has_keyboard "$exercise"
    xdotool key space
    xdotool key space
    xdotool key k
    leave_exercise_save_and_exit
    exit 0
fi

run_with_one_word_list "$@"

"$cli" show Data/Animals.gls >list.json 2>&1 || fail "the list cannot be read"
grep -q '"levels": *\[ *0, *0, *1, *0, *0 *\]' list.json || fail "the list holds $(cat list.json)"
echo "PASS"
