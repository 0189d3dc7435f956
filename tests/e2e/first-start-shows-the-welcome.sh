#!/usr/bin/env bash
# Lays out a fresh program folder for a first start, as make run does, and starts the real
# trainer with a temporary home: the welcome comes first, START with a name installs the fonts
# and the menu and desktop entries into that home and ends the trainer; the next start shows the
# main window.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

# Presses OK on the message window that comes next.
press_message_ok() {
    local message
    message=$(wait_for_window "$trainer" '^Kelto Message Dialog$')
    xdotool windowactivate --sync "$message"
    click "$message" 207 123
}

if [ "${1:-}" = --on-screen ]; then
    if [ "$2" = first ]; then
        "$3" >trainer.log 2>&1 &
        trainer=$!
        welcome=$(wait_for_window "$trainer" '^ Welcome to Kelto$')
        xdotool windowactivate --sync "$welcome"
        click "$welcome" 60 294
        xdotool type --delay 20 Ann
        click "$welcome" 60 337
        press_message_ok
        press_message_ok
        wait_for_end "$trainer" "the trainer after the welcome"
    else
        start_trainer "$3"
        if xdotool search --onlyvisible --name '^ Welcome to Kelto$' >/dev/null 2>&1; then
            fail "the welcome came again at the second start"
        fi
        exit_trainer "$main"
    fi
    exit 0
fi

usage="usage: first-start-shows-the-welcome.sh BUILD_DIR"
build=$(readlink -f "${1:?$usage}")
need_tools xdotool

enter_program_folder
mkdir -p "$HOME/Desktop"
"$(dirname "$(readlink -f "$0")")/../../scripts/layout-program-folder" --first-start "$build" \
    "$folder/program" >/dev/null
cd "$folder/program"
[ -f Data/FirstStart ] || fail "the fresh program folder has no first-start marker"

run_on_screen --wm first "$folder/program/Kelto8"

[ ! -e Data/FirstStart ] || fail "the first-start marker is still there"
for file in fonts/Divuza__.ttf applications/Kelto8/Kelto8.desktop \
    applications/Kelto8/Kelto8_Help.desktop; do
    [ -f "$XDG_DATA_HOME/$file" ] || fail "$file is not in the home's data folder"
done
[ -f "$HOME/Desktop/Kelto8.desktop" ] || fail "the desktop has no Kelto8 entry"
mapfile -t lines < <(tr -d '\r' <Data/Vocab.ini)
[ "${lines[25]}" = Ann ] || fail "line 25 (name) is '${lines[25]}', not Ann"
[ "${lines[15]}" = 0 ] || fail "line 15 (language) is '${lines[15]}', not 0"

run_on_screen --wm second "$folder/program/Kelto8"
echo "PASS"
