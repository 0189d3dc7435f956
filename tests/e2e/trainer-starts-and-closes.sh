#!/usr/bin/env bash
# Starts the real trainer on a virtual screen in a fresh program folder holding one word list,
# moves its window, closes it with its Exit button and checks the settings it wrote on closing:
# all thirty lines, with the window's position in lines 8 and 9.
set -euo pipefail

usage="usage: trainer-starts-and-closes.sh KELTO8 KELTO_CLI"
kelto=$(readlink -f "${1:?$usage}")
cli=$(readlink -f "${2:?$usage}")
self=$(readlink -f "$0")

# Bounded waits: every step gives up after this many tenths of a second.
wait_steps=200

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs on the virtual screen: start, find the window, move it, press Exit, wait for the end.
if [ "${3:-}" = --on-screen ]; then
    "$kelto" >trainer.log 2>&1 &
    trainer=$!
    window=
    for _ in $(seq "$wait_steps"); do
        # Only the main window's whole title: the windows created hidden beside it have titles
        # that begin the same way ("KeltoVocabularyForm").
        window=$(xdotool search --onlyvisible --name '^Kelto$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        kill -0 "$trainer" 2>/dev/null || fail "the trainer ended before showing its window"
        sleep 0.1
    done
    [ -n "$window" ] || { kill "$trainer"; fail "no window titled Kelto appeared"; }

    xdotool windowmove --sync "$window" 200 140
    # The Exit button is the last of the right-hand column.
    xdotool mousemove --window "$window" 581 292 click 1
    for _ in $(seq "$wait_steps"); do
        kill -0 "$trainer" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$trainer" 2>/dev/null; then
        kill "$trainer"
        fail "the trainer did not end after Exit"
    fi
    wait "$trainer" || fail "the trainer ended with status $?"
    exit 0
fi

for tool in xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

folder=$(mktemp -d /tmp/kelto-e2e-XXXXXX)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/Data" "$folder/home"
printf 'cat [kxt]  =  кошка\ndog [dOg]  =  собака\n' >"$folder/words.txt"
"$cli" import "$folder/Data/Animals.gls" "$folder/words.txt" --lang1 En --lang2 Ru >/dev/null 2>&1
printf 'Animals\r\n' >"$folder/Data/Vocab.lst"
list_before=$(md5sum <"$folder/Data/Animals.gls")

cd "$folder"
# Nothing of the user's own home is read or written.
export HOME="$folder/home" XDG_DATA_HOME="$folder/home/share" XDG_CONFIG_HOME="$folder/home/config"
export XDG_RUNTIME_DIR="$folder/home/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$(dirname "$self")/../support/virtual-screen.sh" "$self" "$kelto" "$cli" --on-screen ||
    { cat trainer.log >&2 2>/dev/null; fail "the run on the virtual screen failed"; }

[ -f Data/Vocab.ini ] || fail "Data/Vocab.ini was not written"
mapfile -t lines < <(tr -d '\r' <Data/Vocab.ini)
[ "${#lines[@]}" -eq 30 ] || fail "Data/Vocab.ini has ${#lines[@]} lines, not 30"
[ "$(grep -c $'\r$' Data/Vocab.ini)" -eq 30 ] || fail "Data/Vocab.ini lines do not end in CR LF"
[ "${lines[8]}" = 200 ] || fail "line 8 (left) is '${lines[8]}', not 200"
[ "${lines[9]}" = 140 ] || fail "line 9 (top) is '${lines[9]}', not 140"
[ "$(md5sum <Data/Animals.gls)" = "$list_before" ] || fail "the word list changed"
echo "PASS"
