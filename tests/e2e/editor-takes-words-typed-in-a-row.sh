#!/usr/bin/env bash
# A user types words one after another into the word-list editor on a desktop with a window
# manager: word, Enter, transcription, Enter, meaning, Enter, and the next word. Each field that
# Enter moves to has its text selected, so the typing replaces it: the list keeps the words
# exactly as typed, not run together with the texts the fields showed before.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowactivate --sync "$main"
    open_editor
    xdotool windowactivate --sync "$editor"
    # Into the word field, which shows the first word, cat: its text is replaced.
    xdotool mousemove --window "$editor" 245 56 click 1 key ctrl+a
    for text in bird bE:d ptica ant xnt muravej; do
        xdotool type --delay 20 "$text"
        xdotool key Return
    done
    # Back to the main window, then save and Exit there.
    back_to_main
    xdotool windowactivate --sync "$main"
    click "$main" "${main_save[@]}"
    exit_trainer "$main"
    exit 0
fi

run_with_one_word_list "$@"

"$cli" export Data/Animals.gls words-after.txt >/dev/null 2>&1 || fail "the list cannot be read"
expected=$(printf 'ant [xnt]  =  muravej\r\nbird [bE:d]  =  ptica\r\n')
[ "$(head -n 2 words-after.txt)" = "$expected" ] || fail "the list holds '$(cat words-after.txt)'"
[ "$(wc -l <words-after.txt)" -eq 3 ] || fail "the list holds '$(cat words-after.txt)'"
echo "PASS"
