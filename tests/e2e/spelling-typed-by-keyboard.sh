#!/usr/bin/env bash
# A learner works spelling with the keyboard alone on a desktop with a window manager: SPELLING
# opens the exercise, Space asks the first word and puts the caret in the answer box, the answer
# is typed with a blank in it (a blank of the answer, not a press of NEXT) and in other letter
# case than the list has it, and Escape goes back to the main window. The saved list holds the
# raised spelling level of the word.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

main_spelling=(581 188)
main_save=(318 17)

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowactivate --sync "$main"
    open_animals
    click "$main" "${main_spelling[@]}"
    exercise=$(wait_for_window "$trainer" '^Kelto$')
    xdotool windowactivate --sync "$exercise"
    xdotool key space
    xdotool type --delay 20 "To Be"
    xdotool key Escape
    main=$(wait_for_window "$trainer" '^Kelto - Animals$')
    wait_until "the exercise stayed on the screen" off_screen "$exercise"
    xdotool windowactivate --sync "$main"
    click "$main" "${main_save[@]}"
    exit_trainer "$main"
    exit 0
fi

usage="usage: $(basename "$0") KELTO8 KELTO_CLI"
kelto=$(readlink -f "${1:?$usage}")
cli=$(readlink -f "${2:?$usage}")
need_tools xdotool
enter_program_folder
make_animals_list "$cli" 'to be (was, been) [tu bi]  =  byt'
run_on_screen --wm "$kelto"

"$cli" show Data/Animals.gls >list.json 2>&1 || fail "the list cannot be read"
grep -q '"levels": *\[ *0, *0, *0, *1, *0 *\]' list.json || fail "the list holds $(cat list.json)"
echo "PASS"
