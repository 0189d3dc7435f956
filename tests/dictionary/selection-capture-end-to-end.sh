#!/usr/bin/env bash
# On a virtual screen: a window titled as the dictionary, with the hook library set, is retitled
# "CAPTURE" when another program (xclip) takes the primary selection, and the clipboard that
# other programs see then holds the selected text.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    "$2" "$3" >capture-window.log 2>&1 &
    window_program=$!
    trap 'kill "$window_program" 2>/dev/null || true' EXIT
    wait_for_window "$window_program" '^KeltoVocabularyForm$' >/dev/null

    printf 'serendipity' | xclip -selection primary
    wait_for_window "$window_program" '^CAPTURE$' >/dev/null
    clipboard=$(xclip -selection clipboard -o)
    [ "$clipboard" = serendipity ] || fail "the clipboard holds '$clipboard'"
    exit 0
fi

usage="usage: selection-capture-end-to-end.sh CAPTURE_WINDOW LIBKELTOLIB"
program=$(readlink -f "${1:?$usage}")
library=$(readlink -f "${2:?$usage}")
need_tools xdotool xclip

enter_program_folder
run_on_screen "$program" "$library"
echo "PASS"
