#!/usr/bin/env bash
# The distribution end to end, in a temporary home: make-dist lays out the distribution folder,
# Setup --unattended installs it, the installed trainer starts from its new folder and shows its
# first-start welcome, and Uninstall --unattended removes every file the install log names, its
# menu entries and its registry entry.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

if [ "${1:-}" = --on-screen ]; then
    cd "$2"
    ./Kelto8 >"$3/trainer.log" 2>&1 &
    trainer=$!
    wait_for_window "$trainer" '^ Welcome to Kelto$' >/dev/null
    kill "$trainer"
    wait "$trainer" || true
    exit 0
fi

usage="usage: installed-trainer-starts-and-uninstalls.sh BUILD_DIR"
build=$(readlink -f "${1:?$usage}")
need_tools xdotool

enter_program_folder
mkdir -p "$XDG_DATA_HOME/applications"
"$(dirname "$(readlink -f "$0")")/../../scripts/make-dist" "$build" "$folder/dist/Kelto" >/dev/null

"$folder/dist/Kelto/Setup" --unattended --language English >setup.log ||
    fail "Setup --unattended failed: $(cat setup.log)"
installed="$XDG_DATA_HOME/Kelto"
for file in Kelto8 Uninstall uninstall.ini Data/FirstStart Help/index.html; do
    [ -f "$installed/$file" ] || fail "the installation has no $file"
done
[ -z "$(find "$folder/dist/Kelto/Kelto" -type f)" ] || fail "Setup left files in the distribution"
for entry in Kelto/Kelto8.desktop "Kelto/Kelto8 Help.desktop" Uninstall_Kelto_8_1.desktop; do
    [ -f "$XDG_DATA_HOME/applications/$entry" ] || fail "the menu has no $entry"
done
grep -q '^DisplayName=Kelto 8.1$' "$XDG_CONFIG_HOME/kelto-registry/HKEY_LOCAL_MACHINE.ini" ||
    fail "the uninstall entry is not in the registry"
# Every path the log names, to check after the removal.
grep -E '^[0-9]+=/' "$installed/uninstall.ini" | cut -d= -f2- >logged.txt
[ "$(wc -l <logged.txt)" -gt 10 ] || fail "the log names only $(wc -l <logged.txt) paths"

run_on_screen --wm "$installed" "$folder"

"$installed/Uninstall" --unattended >uninstall.log ||
    fail "Uninstall --unattended failed: $(cat uninstall.log)"
while read -r path; do
    # A folder the trainer put its own files into (its lock, its settings) stays.
    if [ -f "$path" ] || { [ -d "$path" ] && [ -z "$(ls -A "$path")" ]; }; then
        fail "$path is still there"
    fi
done <logged.txt
for gone in "$installed/uninstall.ini" "$installed/Uninstall" \
    "$XDG_DATA_HOME/applications/Uninstall_Kelto_8_1.desktop" \
    "$XDG_DATA_HOME/applications/Kelto/Kelto8.desktop"; do
    [ ! -e "$gone" ] || fail "$gone is still there"
done
! grep -q Kelto_8_1 "$XDG_CONFIG_HOME/kelto-registry/HKEY_LOCAL_MACHINE.ini" ||
    fail "the uninstall entry is still in the registry"
echo "PASS"
