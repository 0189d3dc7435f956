#!/usr/bin/env bash
# On a desktop with a window manager, a click with no time between press and release (what a
# touchpad tap sends) on a window's background or title leaves the window where it is: no move
# keeps running that would drag the window along with the pointer. Pressing, dragging and
# releasing still moves the window.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowactivate --sync "$main"
    xdotool windowmove --sync "$main" 200 150
    # The background below the top strip, and the title.
    for place in "400 32" "100 17" "400 32" "100 17"; do
        read -r x y <<<"$place"
        xdotool mousemove --window "$main" "$x" "$y" click 1
        # The window system has had time to start a move, had one been asked for.
        xdotool windowactivate --sync "$main"
        xdotool mousemove_relative --sync 60 40
        xdotool windowactivate --sync "$main"
        at=$(position_of "$main")
        [ "$at" = 200,150 ] || fail "a tap at $x,$y left the window following the pointer to $at"
    done

    # A press, a drag and a release move the window by the drag.
    xdotool mousemove --window "$main" 400 32 mousedown 1
    moved=
    for _ in $(seq "$wait_steps"); do
        xdotool mousemove_relative --sync 1 1
        [ "$(position_of "$main")" != 200,150 ] && { moved=1; break; }
        sleep 0.1
    done
    xdotool mouseup 1
    [ -n "$moved" ] || fail "dragging the background did not move the window"

    xdotool windowmove --sync "$main" 200 150
    exit_trainer "$main"
    exit 0
fi

usage="usage: a-tap-leaves-no-window-move-running.sh KELTO8"
kelto=$(readlink -f "${1:?$usage}")
need_tools xdotool

enter_program_folder
printf 'Animals\r\n' >Data/Vocab.lst
run_on_screen --wm "$kelto"
echo "PASS"
