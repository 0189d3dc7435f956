#!/usr/bin/env bash
# On a desktop with a window manager, the user moves the trainer's main window, minimises it
# through the window manager and brings it back from the desktop: the window comes back where
# the user left it, not at the place the settings held from the last hand-over.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    # The settings' first place for the main window.
    [ "$(position_of "$main")" = 32,55 ] || fail "the trainer did not start at 32,55"
    xdotool windowmove --sync "$main" 300 200
    xdotool windowminimize --sync "$main"
    xdotool windowactivate --sync "$main"
    main=$(wait_for_window "$trainer")
    at=$(position_of "$main")
    [ "$at" = 300,200 ] || fail "the restored window is at $at, not at 300,200"
    exit_trainer "$main"
    exit 0
fi

usage="usage: a-restore-from-the-desktop-keeps-the-place.sh KELTO8"
kelto=$(readlink -f "${1:?$usage}")
need_tools xdotool

enter_program_folder
printf 'Animals\r\n' >Data/Vocab.lst
run_on_screen --wm "$kelto"
mapfile -t lines < <(tr -d '\r' <Data/Vocab.ini)
[ "${lines[8]},${lines[9]}" = 300,200 ] || fail "settings lines 8 and 9 are ${lines[8]},${lines[9]}"
echo "PASS"
