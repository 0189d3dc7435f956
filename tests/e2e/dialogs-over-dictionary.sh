#!/usr/bin/env bash
# Windows opened while the dictionary stays on top, on a desktop with a window manager: each
# comes above the dictionary, whether the dictionary opened it (the new-dictionary and the
# add-text dialog) or the window it works beside (the about window and the new-list dialog of
# the main window, the word list as text of the editor), even where the dictionary lies over the
# place it opens at.
set -euo pipefail

source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

# Window-relative places of the controls used. Main window: the first name of the catalogue,
# the strip's "new" and "about", WORD LIST, DICTIONARY and Exit. Editor: "export" and "main".
# Dictionary: "open" and "new".
catalogue_first=(60 78)
main_new=(274 17)
main_about=(538 17)
word_list=(581 58)
dictionary_button=(581 266)
exit_button=(581 292)
editor_export=(581 218)
editor_main=(581 275)
dictionary_open=(35 40)
dictionary_new=(86 40)

click() {
    local window=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# The window the window manager keeps on top of all others.
topmost() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | tail -n 1
}

# Waits for a window titled as the pattern says and fails unless it comes on top of the
# dictionary; window := that window.
expect_on_top() {
    local pattern=$1
    window=$(wait_for_window "$trainer" "$pattern")
    for _ in $(seq "$wait_steps"); do
        [ "$(($(topmost)))" -eq "$window" ] && return 0
        sleep 0.1
    done
    fail "'$pattern' opened under the window $(($(topmost)))"
}

# Escape closes the window; waits until it is gone.
escape() {
    xdotool windowactivate --sync "$window"
    xdotool key Escape
    for _ in $(seq "$wait_steps"); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "'$1' stayed open after Escape"
}

if [ "${1:-}" = --on-screen ]; then
    kelto=$2
    "$kelto" >trainer.log 2>&1 &
    trainer=$!
    main=$(wait_for_window "$trainer")
    xdotool windowactivate --sync "$main"
    xdotool mousemove --window "$main" "${catalogue_first[@]}" click --repeat 2 1
    click "$main" "${dictionary_button[@]}"
    dictionary=$(wait_for_window "$trainer" '^KeltoVocabularyForm$')

    # The editor's word list as text, in the middle of the screen where the dictionary lies
    # beside the editor.
    click "$main" "${word_list[@]}"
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

    main=$(wait_for_window "$trainer" '^Kelto')
    xdotool windowactivate --sync "$main"
    click "$main" "${exit_button[@]}"
    wait_for_end "$trainer" "the trainer after Exit"
    exit 0
fi

usage="usage: dialogs-over-dictionary.sh KELTO8 KELTO_CLI"
kelto=$(readlink -f "${1:?$usage}")
cli=$(readlink -f "${2:?$usage}")
need_tools xdotool xprop

enter_program_folder
printf 'cat [kxt]  =  кошка\ndog [dOg]  =  собака\n' >words.txt
"$cli" import Data/Animals.gls words.txt --lang1 En --lang2 Ru >/dev/null
printf 'Animals\r\n' >Data/Vocab.lst
printf 'apple=яблоко\nzebra=зебра\n' >entries.txt
"$cli" dict import Data/User.voc entries.txt >/dev/null
printf 'kiwi=киви\n' >more.txt
dictionary_before=$(md5sum <Data/User.voc)

run_on_screen --wm "$kelto"

[ "$(md5sum <Data/User.voc)" = "$dictionary_before" ] || fail "the dictionary changed"
echo "PASS"
