#!/usr/bin/env bash
# A user opens a word list, turns a text file into its list of words in the analyzer, adds them
# to the open list, goes back to the main window and saves: the list holds the text's words
# beside its own.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowactivate --sync "$main"
    open_animals
    click "$main" "${main_analyzer[@]}"
    analyzer=$(wait_for_window "$trainer" '^Kelto$')
    wait_until "the main window stayed on the screen" off_screen "$main"

    # The open-file dialog takes the typed path.
    xdotool windowactivate --sync "$analyzer"
    click "$analyzer" "${analyzer_load[@]}"
    dialog=$(wait_for_window "$trainer" '^Load Text$')
    xdotool windowactivate --sync "$dialog"
    xdotool type --delay 20 "$PWD/story.txt"
    xdotool key Return
    wait_until "the open-file dialog stayed on the screen" off_screen "$dialog"

    xdotool windowactivate --sync "$analyzer"
    click "$analyzer" "${analyzer_create[@]}"
    click "$analyzer" "${analyzer_add[@]}"
    click "$analyzer" "${analyzer_back[@]}"
    main=$(wait_for_window "$trainer" '^Kelto - Animals$')
    wait_until "the analyzer stayed on the screen" off_screen "$analyzer"

    xdotool windowactivate --sync "$main"
    click "$main" "${main_save[@]}"
    exit_trainer "$main"
    exit 0
fi

usage="usage: $(basename "$0") KELTO8 KELTO_CLI"
kelto=$(readlink -f "${1:?$usage}")
cli=$(readlink -f "${2:?$usage}")
need_tools xdotool xwininfo
enter_program_folder
make_animals_list "$cli" 'cat [kxt]  =  кошка'
printf 'The zebra saw the cat.\r\nA zebra runs.\r\n' >story.txt
run_on_screen --wm "$kelto"

"$cli" export Data/Animals.gls words-after.txt >/dev/null 2>&1 || fail "the list cannot be read"
words=$(cut -d ' ' -f 1 words-after.txt | tr -d '\r' | LC_ALL=C sort | tr '\n' ' ')
# The text's words join the list's cat, once each, as the text writes them.
[ "$words" = "A cat runs saw the zebra " ] || fail "the list holds '$(cat words-after.txt)'"
echo "PASS"
