#!/usr/bin/env bash
# A learner works multiple choice with the keyboard alone on a desktop with a window manager:
# TRAINING 1 opens the exercise, Space asks the first question, 1 answers with the first line,
# which on a list of one word is the right one, and Escape goes back to the main window. The
# saved list holds the raised level of the word in the first direction.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

main_training1=(581 110)
main_save=(318 17)

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowactivate --sync "$main"
    open_animals
    click "$main" "${main_training1[@]}"
    exercise=$(wait_for_window "$trainer" '^Kelto$')
    xdotool windowactivate --sync "$exercise"
    xdotool key space
    xdotool key 1
    xdotool key Escape
    main=$(wait_for_window "$trainer" '^Kelto - Animals$')
    wait_until "the exercise stayed on the screen" off_screen "$exercise"
    xdotool windowactivate --sync "$main"
    click "$main" "${main_save[@]}"
    exit_trainer "$main"
    exit 0
fi

run_with_one_word_list "$@"

"$cli" show Data/Animals.gls >list.json 2>&1 || fail "the list cannot be read"
grep -q '"levels": *\[ *1, *0, *0, *0, *0 *\]' list.json || fail "the list holds $(cat list.json)"
echo "PASS"
