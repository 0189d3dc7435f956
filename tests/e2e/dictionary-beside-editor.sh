#!/usr/bin/env bash
# The dictionary beside the word-list editor, on a desktop with a window manager: WORD LIST shows
# the editor and the dictionary next to it, clear of the editor's buttons (right of it where the
# screen has the room, else left of it). Each takes the keys when the user turns to it: a word
# typed into the editor goes into the list and, with "Add to vocab." ticked, into the
# dictionary; a word typed into the dictionary's search field is found there and deleted with
# its "delete" button. Exit keeps both files.
set -euo pipefail

source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

# Prints X, Y, WIDTH and HEIGHT of a window as shell assignments.
geometry() {
    xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)='
}

# WORD LIST on the main window: editor and dictionary := the editor's window and the
# dictionary's, shown anew beside it.
open_editor_beside_dictionary() {
    click "$main" "${main_word_list[@]}"
    editor=$(wait_for_window "$trainer" '^Kelto$' "$main")
    dictionary=$(wait_for_window "$trainer" '^KeltoVocabularyForm$')
}

# Whether the dictionary stands beside the editor: its left edge where the editor's right edge
# is (side right) or its right edge where the editor's left edge is (side left), the top edges
# level. Sets placement to what it found.
beside() {
    local side=$1
    local X Y WIDTH HEIGHT
    eval "$(geometry "$editor")"
    local editor_left=$X editor_top=$Y editor_width=$WIDTH
    eval "$(geometry "$dictionary")"
    placement="the dictionary at $X,$Y, the editor at $editor_left,$editor_top"
    [ "$Y" -eq "$editor_top" ] || return 1
    if [ "$side" = right ]; then
        [ "$X" -eq $((editor_left + editor_width)) ]
    else
        [ "$X" -eq $((editor_left - WIDTH)) ]
    fi
}

# The window manager may still be placing the windows when they appear: waits until they stand
# so.
expect_beside() {
    placement=
    for _ in $(seq "$wait_steps"); do
        beside "$1" && return 0
        sleep 0.1
    done
    fail "the dictionary is not $1 of the editor: $placement"
}

if [ "${1:-}" = --on-screen ]; then
    start_with_animals_and_dictionary "$2"
    open_editor_beside_dictionary
    expect_beside right

    # A word typed into the editor's three fields, Enter after each, is stored in the list and
    # added to the dictionary.
    xdotool windowactivate --sync "$editor"
    click "$editor" "${editor_add_to_dictionary[@]}"
    click "$editor" "${editor_word_field[@]}"
    for text in kiwi "'ki:wi:" kiwi-fruit; do
        xdotool key ctrl+a
        xdotool type --delay 20 "$text"
        xdotool key Return
    done

    # The dictionary works beside the running editor: it takes the focus, the keys and clicks.
    xdotool windowactivate --sync "$dictionary" ||
        fail "the dictionary beside the editor cannot be activated"
    # The search field holds the word typed into the editor: it is replaced.
    click "$dictionary" "${dictionary_search[@]}"
    xdotool key ctrl+a
    xdotool type --delay 20 zebra
    click "$dictionary" "${dictionary_delete[@]}"

    # The main window moved to the right, where the screen has no room for the dictionary right
    # of the editor: the dictionary goes left of it.
    back_to_main
    xdotool windowmove --sync "$main" 700 200
    open_editor_beside_dictionary
    expect_beside left
    back_to_main

    # Exit asks whether to save the changed list: Yes.
    xdotool windowactivate --sync "$main"
    click "$main" "${main_exit[@]}"
    question=$(wait_for_window "$trainer" '^Kelto$' "$main")
    xdotool windowactivate --sync "$question"
    xdotool key y
    wait_for_end "$trainer" "the trainer after Exit"
    exit 0
fi

usage="usage: dictionary-beside-editor.sh KELTO8 KELTO_CLI"
kelto=$(readlink -f "${1:?$usage}")
cli=$(readlink -f "${2:?$usage}")
need_tools xdotool

enter_program_folder
make_animals_and_dictionary "$cli"
[ "$(stat -c %s Data/User.voc)" -eq 406 ] || fail "the fixture dictionary does not hold two entries"

run_on_screen --wm "$kelto"

# Two entries of 203 bytes: apple, and kiwi with the transcription typed in the editor.
[ "$(stat -c %s Data/User.voc)" -eq 406 ] ||
    fail "the dictionary holds $(($(stat -c %s Data/User.voc) / 203)) entries, not 2"
grep -q apple Data/User.voc || fail "apple is missing from the dictionary"
grep -q "'ki:wi:" Data/User.voc || fail "kiwi did not go into the dictionary"
grep -q zebra Data/User.voc && fail "zebra is still in the dictionary"
grep -q kiwi-fruit Data/Animals.gls || fail "kiwi did not go into the word list"
echo "PASS"
