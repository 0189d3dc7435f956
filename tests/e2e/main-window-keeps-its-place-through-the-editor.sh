#!/usr/bin/env bash
# On a desktop with a window manager, the user moves the main window (a move request to the
# window manager), opens the word-list editor with WORD LIST and goes back with "main": the
# editor shows where the main window was, and the main window comes back there, try after try.
# Closing writes that place into settings lines 8 and 9.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowactivate --sync "$main"
    for try in 1 2 3 4 5 6; do
        left=$((100 + 40 * try))
        top=$((90 + 25 * try))
        xdotool windowmove --sync "$main" "$left" "$top"
        wait_for_position "$main" "$left,$top" "the moved main window"
        open_editor
        wait_for_position "$editor" "$left,$top" "the editor (try $try)"
        back_to_main
        wait_for_position "$main" "$left,$top" "the main window after the editor (try $try)"
    done
    exit_trainer "$main"
    exit 0
fi

run_with_one_word_list "$@"

mapfile -t lines < <(tr -d '\r' <Data/Vocab.ini)
[ "${lines[8]},${lines[9]}" = 340,240 ] || fail "settings lines 8 and 9 are ${lines[8]},${lines[9]}"
echo "PASS"
