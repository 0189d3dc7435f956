#!/usr/bin/env bash
# Starts the real trainer on a virtual screen with a window manager, in a fresh program folder
# holding one word list, moves its window, closes it with its Exit button and checks the settings
# it wrote on closing: all thirty lines, with the window's position in lines 8 and 9.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

# On the virtual screen: start, find the window, move it, press Exit, wait for the end.
if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowmove --sync "$main" 200 140
    exit_trainer "$main"
    exit 0
fi

usage="usage: trainer-starts-and-closes.sh KELTO8 KELTO_CLI"
kelto=$(readlink -f "${1:?$usage}")
cli=$(readlink -f "${2:?$usage}")
need_tools xdotool

enter_program_folder
make_animals_list "$cli" 'cat [kxt]  =  кошка' 'dog [dOg]  =  собака'
list_before=$(md5sum <Data/Animals.gls)

run_on_screen --wm "$kelto"

[ -f Data/Vocab.ini ] || fail "Data/Vocab.ini was not written"
mapfile -t lines < <(tr -d '\r' <Data/Vocab.ini)
[ "${#lines[@]}" -eq 30 ] || fail "Data/Vocab.ini has ${#lines[@]} lines, not 30"
[ "$(grep -c $'\r$' Data/Vocab.ini)" -eq 30 ] || fail "Data/Vocab.ini lines do not end in CR LF"
[ "${lines[8]}" = 200 ] || fail "line 8 (left) is '${lines[8]}', not 200"
[ "${lines[9]}" = 140 ] || fail "line 9 (top) is '${lines[9]}', not 140"
[ "$(md5sum <Data/Animals.gls)" = "$list_before" ] || fail "the word list changed"
echo "PASS"
