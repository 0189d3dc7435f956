#!/usr/bin/env bash
# On a virtual screen: a window titled as the dictionary, with the hook library set, is retitled
# "CAPTURE" when another program (xclip) takes the primary selection, and the clipboard that
# other programs see then holds the selected text.
set -euo pipefail

usage="usage: selection-capture-end-to-end.sh CAPTURE_WINDOW LIBKELTOLIB"
program=$(readlink -f "${1:?$usage}")
library=$(readlink -f "${2:?$usage}")
self=$(readlink -f "$0")

# Bounded waits: every step gives up after this many tenths of a second.
wait_steps=200

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until a window whose whole title is the given one exists.
wait_for_title() {
    for _ in $(seq "$wait_steps"); do
        xdotool search --name "^$1\$" >/dev/null 2>&1 && return 0
        kill -0 "$window_program" 2>/dev/null || fail "the window program ended"
        sleep 0.1
    done
    return 1
}

if [ "${3:-}" = --on-screen ]; then
    QT_QPA_PLATFORM=xcb "$program" "$library" >capture-window.log 2>&1 &
    window_program=$!
    trap 'kill "$window_program" 2>/dev/null || true' EXIT
    wait_for_title KeltoVocabularyForm || fail "no window titled KeltoVocabularyForm appeared"

    printf 'serendipity' | xclip -selection primary
    wait_for_title CAPTURE || fail "the window was not retitled CAPTURE"
    clipboard=$(xclip -selection clipboard -o)
    [ "$clipboard" = serendipity ] || fail "the clipboard holds '$clipboard'"
    exit 0
fi

for tool in xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

folder=$(mktemp -d /tmp/kelto-e2e-XXXXXX)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
status=0
"$(dirname "$self")/../support/virtual-screen.sh" "$self" "$program" "$library" --on-screen ||
    status=$?
[ "$status" -eq 0 ] || cat capture-window.log >&2
exit "$status"
