#!/usr/bin/env bash
# Windows opened while the dictionary stays on top, on a desktop with a window manager: each
# comes above the dictionary, whether the dictionary opened it (the new-dictionary and the
# add-text dialog) or the window it works beside (the about window and the new-list dialog of
# the main window, the word list as text of the editor), even where the dictionary lies over the
# place it opens at.
set -euo pipefail

source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

# Whether the window manager keeps the window on top of all others.
on_top() {
    [ "$(($(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | tail -n 1)))" \
        -eq "$1" ]
}

# Waits for a window titled as the pattern says and fails unless it comes on top of the
# dictionary; window := that window.
expect_on_top() {
    window=$(wait_for_window "$trainer" "$1")
    wait_until "'$1' opened under another window" on_top "$window"
}

# Escape closes the window, titled as the pattern says.
escape() {
    xdotool windowactivate --sync "$window"
    xdotool key Escape
    wait_until "'$1' stayed open after Escape" \
        eval "! xdotool search --onlyvisible --name '$1' >/dev/null 2>&1"
}

if [ "${1:-}" = --on-screen ]; then
    start_with_animals_and_dictionary "$2"

    # The editor's word list as text, in the middle of the screen where the dictionary lies
    # beside the editor.
    click "$main" "${main_word_list[@]}"
    editor=$(wait_for_window "$trainer" '^Kelto$' "$main")
    click "$editor" "${editor_export[@]}"
    expect_on_top '^ Kelto - Word List - Animals$'
    escape '^ Kelto - Word List - Animals$'
    xdotool windowactivate --sync "$editor"
    click "$editor" "${editor_main[@]}"
    main=$(wait_for_window "$trainer" '^Kelto - Animals$')

    # The dictionary over the middle of the screen, where the main window's dialogs open.
    dictionary=$(wait_for_window "$trainer" '^KeltoVocabularyForm$')
    xdotool windowmove --sync "$dictionary" 500 380

    xdotool windowactivate --sync "$main"
    click "$main" "${main_about[@]}"
    expect_on_top '^ About Kelto$'
    escape '^ About Kelto$'

    click "$main" "${main_new[@]}"
    expect_on_top '^ Kelto - New Word List$'
    escape '^ Kelto - New Word List$'

    xdotool windowactivate --sync "$dictionary"
    click "$dictionary" "${dictionary_new[@]}"
    expect_on_top '^Kelto - New Vocabulary$'
    escape '^Kelto - New Vocabulary$'

    # A text picked in the file dialog asks how to import it.
    xdotool windowactivate --sync "$dictionary"
    click "$dictionary" "${dictionary_open[@]}"
    expect_on_top '^Open$'
    xdotool type --delay 20 "$PWD/more.txt"
    xdotool key Return
    expect_on_top '^Kelto - Add Text$'
    escape '^Kelto - Add Text$'

    exit_trainer
    exit 0
fi

usage="usage: dialogs-over-dictionary.sh KELTO8 KELTO_CLI"
kelto=$(readlink -f "${1:?$usage}")
cli=$(readlink -f "${2:?$usage}")
need_tools xdotool xprop

enter_program_folder
make_animals_and_dictionary "$cli"
printf 'kiwi=киви\n' >more.txt
dictionary_before=$(md5sum <Data/User.voc)

run_on_screen --wm "$kelto"

[ "$(md5sum <Data/User.voc)" = "$dictionary_before" ] || fail "the dictionary changed"
echo "PASS"
