#!/usr/bin/env bash
# The installer's and the uninstaller's windows end to end, in a temporary home: the wizard goes
# through its pages with Next (no language chosen: the first, English), installs, and closes with
# Finish, which a click during the run cannot do; then the uninstaller's window removes what the
# install log names on Remove, shows its closing message and ends, leaving nothing behind.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../support/e2e.sh"

# Places of the buttons, relative to their windows: the wizard's Next and Cancel (Finish on the
# last page), the uninstaller's Remove.
setup_next=(348 340)
setup_cancel=(452 340)
uninstall_remove=(316 340)

if [ "${1:-}" = --on-screen ]; then
    dist=$2
    installed=$3
    "$dist/Setup" >setup.log 2>&1 &
    setup=$!
    wizard=$(wait_for_window "$setup" '^Kelto 8 Setup$')
    xdotool windowactivate --sync "$wizard"
    # Language, welcome, licence ("I agree") and destination: the last Next starts the run.
    for _ in 1 2 3 4; do
        click "$wizard" "${setup_next[@]}"
    done
    # Finish closes the wizard once the run is over; until then the button is not there to press.
    for _ in $(seq "$wait_steps"); do
        kill -0 "$setup" 2>/dev/null || break
        click "$wizard" "${setup_cancel[@]}" 2>/dev/null || true
        sleep 0.1
    done
    wait_for_end "$setup" "Setup after Finish"
    for file in Kelto8 Uninstall uninstall.ini Data/FirstStart Help/index.html; do
        [ -f "$installed/$file" ] || fail "the installation has no $file"
    done
    grep -E '^[0-9]+=/' "$installed/uninstall.ini" | cut -d= -f2- >logged.txt

    "$installed/Uninstall" >uninstall.log 2>&1 &
    remover=$!
    window=$(wait_for_window "$remover" '^Remove Kelto 8\.1$')
    xdotool windowactivate --sync "$window"
    click "$window" "${uninstall_remove[@]}"
    message=$(wait_for_window "$remover" '^Remove Kelto 8\.1$' "$window")
    xdotool windowactivate --sync "$message"
    xdotool key Return
    wait_for_end "$remover" "Uninstall after its closing message"
    while read -r path; do
        [ ! -e "$path" ] || fail "$path is still there"
    done <logged.txt
    [ ! -e "$installed" ] || fail "the installation folder $installed is still there"
    exit 0
fi

usage="usage: setup-wizard-installs-and-uninstall-window-removes.sh BUILD_DIR"
build=$(readlink -f "${1:?$usage}")
need_tools xdotool

enter_program_folder
"$here/../../scripts/make-dist" "$build" "$folder/dist/Kelto" >/dev/null
run_on_screen --wm "$folder/dist/Kelto" "$XDG_DATA_HOME/Kelto"
[ -z "$(find "$folder/dist/Kelto/Kelto" -type f)" ] || fail "Setup left files in the distribution"
[ ! -e "$XDG_DATA_HOME/applications/Uninstall_Kelto_8_1.desktop" ] ||
    fail "the uninstaller's menu entry is still there"
echo "PASS"
