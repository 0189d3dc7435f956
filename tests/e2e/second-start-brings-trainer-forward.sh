#!/usr/bin/env bash
# Two starts on one program folder: the second start brings the running trainer's window back to
# the front and ends, leaving one trainer. The first start removes the temporary file a trainer
# killed in the middle of a save left behind, and a trainer killed outright leaves the folder to
# the next start.
set -euo pipefail

usage="usage: second-start-brings-trainer-forward.sh KELTO8"
kelto=$(readlink -f "${1:?$usage}")
self=$(readlink -f "$0")

# Bounded waits: every step gives up after this many tenths of a second.
wait_steps=300

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The trainer's window titled Kelto as soon as it is on screen, other than the one given second.
wait_for_window() {
    local trainer=$1 other=${2:-} window=
    for _ in $(seq "$wait_steps"); do
        window=$(xdotool search --onlyvisible --name '^Kelto$' 2>/dev/null |
            grep -vx "${other:-none}" | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$trainer" 2>/dev/null || fail "the trainer ended before showing its window"
        sleep 0.1
    done
    fail "no window titled Kelto appeared"
}

# Waits for a process of ours to end and gives its status.
wait_for_end() {
    local process=$1 what=$2
    for _ in $(seq "$wait_steps"); do
        kill -0 "$process" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$process" 2>/dev/null; then
        kill "$process"
        fail "$what did not end"
    fi
    local status=0
    wait "$process" || status=$?
    [ "$status" -eq 0 ] || fail "$what ended with status $status"
}

# Starts a second time while a trainer runs on the folder: that start ends by itself, and the
# running trainer's window is on screen and active again.
second_start_hands_over() {
    local window=$1
    "$kelto" >>second.log 2>&1 &
    wait_for_end $! "the second start"
    [ "$(xdotool search --onlyvisible --name '^Kelto$' | wc -l)" -eq 1 ] ||
        fail "more than one trainer window is on screen"
    for _ in $(seq "$wait_steps"); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && return 0
        sleep 0.1
    done
    fail "the running trainer's window did not come to the front"
}

if [ "${2:-}" = --on-screen ]; then
    "$kelto" >first.log 2>&1 &
    first=$!
    window=$(wait_for_window "$first")
    [ -e Data/Animals.gls.kelto-tmp-Ab12Cd ] && fail "the stale temporary file is still there"
    [ -e Data/Animals.gls.backup ] || fail "the user's file was removed"

    # Out of sight: iconified by the window manager.
    xdotool windowminimize --sync "$window"
    second_start_hands_over "$window"

    # Killed outright: the next start is a trainer of its own, and a start after it reaches it.
    kill -KILL "$first"
    wait "$first" 2>/dev/null || true
    "$kelto" >third.log 2>&1 &
    third=$!
    window=$(wait_for_window "$third")
    second_start_hands_over "$window"

    # The Exit button is the last of the right-hand column.
    xdotool mousemove --window "$window" 581 292 click 1
    wait_for_end "$third" "the trainer after Exit"

    # A trainer still asking its first question (the catalogue is missing) is reached too: the
    # question comes to the front, and the main window follows once it is answered.
    rm Data/Vocab.lst
    "$kelto" >fourth.log 2>&1 &
    fourth=$!
    question=$(wait_for_window "$fourth")
    second_start_hands_over "$question"
    xdotool key Return
    window=$(wait_for_window "$fourth" "$question")
    xdotool mousemove --window "$window" 581 292 click 1
    wait_for_end "$fourth" "the trainer after Exit"
    exit 0
fi

command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed"; exit 77; }

folder=$(mktemp -d /tmp/kelto-e2e-XXXXXX)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/Data" "$folder/home"
printf 'Animals\r\n' >"$folder/Data/Vocab.lst"
printf 'half' >"$folder/Data/Animals.gls.kelto-tmp-Ab12Cd"
printf 'mine' >"$folder/Data/Animals.gls.backup"

cd "$folder"
# Nothing of the user's own home is read or written.
export HOME="$folder/home" XDG_DATA_HOME="$folder/home/share" XDG_CONFIG_HOME="$folder/home/config"
export XDG_RUNTIME_DIR="$folder/home/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
status=0
"$(dirname "$self")/../support/virtual-screen.sh" --wm "$self" "$kelto" --on-screen || status=$?
[ "$status" -eq 77 ] && exit 77
[ "$status" -eq 0 ] || { cat ./*.log >&2 2>/dev/null; fail "the run on the virtual screen failed"; }
echo "PASS"
