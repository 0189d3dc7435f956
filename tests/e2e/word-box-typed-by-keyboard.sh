#!/usr/bin/env bash
# A learner works the word box with the keyboard alone on a desktop with a window manager:
# WORD BOX opens the exercise, Space shows the first word's cubes, typing the word moves its
# cubes down in order, and Escape goes back to the main window. The saved list holds the raised
# level of the word in the word box.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

main_word_box=(581 162)
main_save=(318 17)

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowactivate --sync "$main"
    open_animals
    click "$main" "${main_word_box[@]}"
    exercise=$(wait_for_window "$trainer" '^Kelto$')
    xdotool windowactivate --sync "$exercise"
    xdotool key space
    xdotool type cat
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
grep -q '"levels": *\[ *0, *0, *0, *0, *1 *\]' list.json || fail "the list holds $(cat list.json)"
echo "PASS"
