#!/usr/bin/env bash
# On a desktop with a window manager, the user moves the main window (a move request to the
# window manager), opens the word-list editor with WORD LIST and goes back with "main": the
# editor shows where the main window was, and the main window comes back there, try after try.
# Closing writes that place into settings lines 8 and 9.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

# Prints the left,top of a window as the window system has it.
position_of() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9-]*,[0-9-]*\).*/\1/p'
}

# Waits until the window is at the place given.
wait_for_position() {
    local window=$1 expected=$2 what=$3 actual=
    for _ in $(seq "$wait_steps"); do
        actual=$(position_of "$window")
        [ "$actual" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$what is at $actual, not at $expected"
}

if [ "${1:-}" = --on-screen ]; then
    kelto=$2
    "$kelto" >trainer.log 2>&1 &
    trainer=$!
    main=$(wait_for_window "$trainer")
    xdotool windowactivate --sync "$main"
    # The first name of the catalogue opens the list, which enables WORD LIST.
    xdotool mousemove --window "$main" 60 80 click --repeat 2 1
    main=$(wait_for_window "$trainer" '^Kelto - Animals$')
    for try in 1 2 3 4 5 6; do
        left=$((100 + 40 * try))
        top=$((90 + 25 * try))
        xdotool windowmove --sync "$main" "$left" "$top"
        wait_for_position "$main" "$left,$top" "the moved main window"
        # WORD LIST, the first button of the right-hand column.
        xdotool mousemove --window "$main" 581 58 click 1
        editor=$(wait_for_window "$trainer" '^Kelto$')
        wait_for_position "$editor" "$left,$top" "the editor (try $try)"
        # "main" at the foot of the editor's buttons.
        xdotool mousemove --window "$editor" 581 275 click 1
        main=$(wait_for_window "$trainer" '^Kelto - Animals$')
        wait_for_position "$main" "$left,$top" "the main window after the editor (try $try)"
    done
    # Exit, the last button of the right-hand column.
    xdotool mousemove --window "$main" 581 292 click 1
    wait_for_end "$trainer" "the trainer after Exit"
    exit 0
fi

usage="usage: main-window-keeps-its-place-through-the-editor.sh KELTO8 KELTO_CLI"
kelto=$(readlink -f "${1:?$usage}")
cli=$(readlink -f "${2:?$usage}")
need_tools xdotool

enter_program_folder
printf 'cat [kxt]  =  кошка\n' >words.txt
"$cli" import Data/Animals.gls words.txt --lang1 En --lang2 Ru >/dev/null 2>&1
printf 'Animals\r\n' >Data/Vocab.lst

run_on_screen --wm "$kelto"

mapfile -t lines < <(tr -d '\r' <Data/Vocab.ini)
[ "${lines[8]}" = 340 ] || fail "line 8 (left) is '${lines[8]}', not 340"
[ "${lines[9]}" = 240 ] || fail "line 9 (top) is '${lines[9]}', not 240"
echo "PASS"
