#!/usr/bin/env bash
# Two starts on one program folder: the second start brings the running trainer's window back to
# the front and ends, leaving one trainer. The first start removes the temporary file a trainer
# killed in the middle of a save left behind, and a trainer killed outright leaves the folder to
# the next start.
set -euo pipefail

source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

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

if [ "${1:-}" = --on-screen ]; then
    kelto=$2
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

    exit_trainer "$window" "$third"

    # A trainer still asking its first question (the catalogue is missing) is reached too: the
    # question comes to the front, and the main window follows once it is answered.
    rm Data/Vocab.lst
    "$kelto" >fourth.log 2>&1 &
    fourth=$!
    question=$(wait_for_window "$fourth")
    second_start_hands_over "$question"
    xdotool key Return
    window=$(wait_for_window "$fourth" '^Kelto$' "$question")
    exit_trainer "$window" "$fourth"
    exit 0
fi

usage="usage: second-start-brings-trainer-forward.sh KELTO8"
kelto=$(readlink -f "${1:?$usage}")
need_tools xdotool

enter_program_folder
printf 'Animals\r\n' >Data/Vocab.lst
printf 'half' >Data/Animals.gls.kelto-tmp-Ab12Cd
printf 'mine' >Data/Animals.gls.backup
run_on_screen --wm "$kelto"
echo "PASS"
