# Sourced by the end-to-end scripts: failing, bounded waits for the trainer's windows and
# processes, a fresh program folder with a home of its own, and the run on a virtual screen.
# A script runs itself a second time on the virtual screen, with --on-screen as its first
# argument; that run does the clicking and typing, the first one prepares and checks files.

# Bounded waits: every step gives up after this many tenths of a second.
wait_steps=300

# Places of the trainer's controls, relative to their windows. Main window: the first name of
# the catalogue, the top strip's "new", "save" and "about", the column's WORD LIST, WORD SHOW,
# TRAINING 1, TRAINING 2, WORD BOX, SPELLING, ANALYZER, DICTIONARY and Exit.
main_catalogue_first=(60 78)
main_new=(274 17)
main_save=(318 17)
main_about=(538 17)
main_word_list=(581 58)
main_word_show=(581 84)
main_training1=(581 110)
main_training2=(581 136)
main_word_box=(581 162)
main_spelling=(581 188)
main_analyzer=(581 214)
main_dictionary=(581 266)
main_exit=(581 292)
# Word-list editor: the word field, the automatic-dictionary box, "export" and "main".
editor_word_field=(200 56)
editor_add_to_dictionary=(430 60)
editor_export=(581 218)
editor_main=(581 275)
# Analyzer: "Load Text", "Create Word List", "Add to Exercise" and "Back to Main Window".
analyzer_load=(581 58)
analyzer_create=(581 84)
analyzer_add=(581 188)
analyzer_back=(581 292)
# Dictionary: "open", "new", "delete" and the search field.
dictionary_open=(35 40)
dictionary_new=(86 40)
dictionary_delete=(188 40)
dictionary_search=(100 259)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Needs the tools named, or skips the test (77).
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

# Prints the first visible window whose whole title matches the pattern (default: the main
# window, "Kelto"; the hidden windows beside it have titles that begin the same way), other than
# the window given third, as soon as it is on screen. Fails when the process ends first.
wait_for_window() {
    local process=$1 pattern=${2:-^Kelto\$} other=${3:-none} window=
    for _ in $(seq "$wait_steps"); do
        window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null |
            grep -vx "$other" | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$process" 2>/dev/null || fail "the program ended before showing '$pattern'"
        sleep 0.1
    done
    fail "no window titled '$pattern' appeared"
}

# Waits for a process of this script to end with status 0; kills it when it does not end.
wait_for_end() {
    local process=$1 what=$2
    for _ in $(seq "$wait_steps"); do
        kill -0 "$process" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$process" 2>/dev/null; then
        kill "$process"
        fail "$what did not end"
    fi
    local status=0
    wait "$process" || status=$?
    [ "$status" -eq 0 ] || fail "$what ended with status $status"
}

# Prints the left,top of a window as the window system has it.
position_of() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Position: \([0-9-]*,[0-9-]*\).*/\1/p'
}

# Waits until the window is at the place given (left,top); says what is elsewhere when it fails.
wait_for_position() {
    local window=$1 expected=$2 what=$3 actual=
    for _ in $(seq "$wait_steps"); do
        actual=$(position_of "$window")
        [ "$actual" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$what is at $actual, not at $expected"
}

# Starts the trainer in the program folder, its output in trainer.log, and waits for its main
# window; sets trainer (the process) and main (the window).
start_trainer() {
    "$1" >trainer.log 2>&1 &
    trainer=$!
    main=$(wait_for_window "$trainer")
}

# Opens the first list of the catalogue, Animals, with a double click; sets main.
open_animals() {
    xdotool mousemove --window "$main" "${main_catalogue_first[@]}" click --repeat 2 1
    main=$(wait_for_window "$trainer" '^Kelto - Animals$')
}

# Opens Animals and the word-list editor with WORD LIST, the first button of the right-hand
# column; sets main and editor.
open_editor() {
    open_animals
    click "$main" "${main_word_list[@]}"
    editor=$(wait_for_window "$trainer" '^Kelto$')
}

# Starts the trainer (the first argument), opens Animals and the exercise of the main window's
# button at the place given (x y), which takes the keyboard by itself as it opens: trainer, main
# and exercise := the process and the two windows.
open_exercise() {
    start_trainer "$1"
    xdotool windowactivate --sync "$main"
    open_animals
    click "$main" "$2" "$3"
    exercise=$(wait_for_window "$trainer" '^Kelto$')
    wait_until "the exercise did not take the keyboard" has_keyboard "$exercise"
}

# Escape on the exercise: main := the main window, shown again with the list open once the
# exercise is off the screen; then "save" and Exit, and the trainer's end.
leave_exercise_save_and_exit() {
    xdotool key Escape
    main=$(wait_for_window "$trainer" '^Kelto - Animals$')
    wait_until "the exercise stayed on the screen" off_screen "$exercise"
    xdotool windowactivate --sync "$main"
    click "$main" "${main_save[@]}"
    exit_trainer "$main"
}

# "main" on the editor: main := the main window, shown again with the list open, once the
# editor, whose title a question would share, is off the screen.
back_to_main() {
    xdotool windowactivate --sync "$editor"
    click "$editor" "${editor_main[@]}"
    main=$(wait_for_window "$trainer" '^Kelto - Animals$')
    wait_until "the editor stayed on the screen" off_screen "$editor"
}

off_screen() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

# The window given has the keyboard focus.
has_keyboard() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Fails unless the saved list Animals holds its one word with the five levels given, slot 0
# first.
expect_saved_levels() {
    "$cli" show Data/Animals.gls >list.json 2>&1 || fail "the list cannot be read"
    grep -q "\"levels\": *\[ *$1, *$2, *$3, *$4, *$5 *\]" list.json ||
        fail "the list holds $(cat list.json)"
}

# Makes the word list Data/Animals.gls from the text lines given (kelto-cli import) and a
# catalogue that names it.
make_animals_list() {
    local cli=$1
    shift
    printf '%s\n' "$@" >words.txt
    "$cli" import Data/Animals.gls words.txt --lang1 En --lang2 Ru >/dev/null 2>&1 ||
        fail "kelto-cli could not make the word list"
    printf 'Animals\r\n' >Data/Vocab.lst
}

# Makes a program folder with an empty Data/ in a temporary folder, removed at the end, and goes
# there; nothing of the user's own home is read or written.
enter_program_folder() {
    folder=$(mktemp -d /tmp/kelto-e2e-XXXXXX)
    trap 'rm -rf "$folder"' EXIT
    mkdir -p "$folder/Data" "$folder/home"
    cd "$folder"
    export HOME="$folder/home" XDG_DATA_HOME="$folder/home/share"
    export XDG_CONFIG_HOME="$folder/home/config" XDG_RUNTIME_DIR="$folder/home/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

# Runs the calling script again on a virtual screen of its own (with openbox after --wm), with
# --on-screen and the arguments given; shows the logs of the program folder when it fails.
run_on_screen() {
    local manager=()
    if [ "$1" = --wm ]; then
        manager=(--wm)
        shift
    fi
    local script
    script=$(readlink -f "$0")
    local status=0
    "$(dirname "${BASH_SOURCE[0]}")/virtual-screen.sh" "${manager[@]}" "$script" --on-screen "$@" ||
        status=$?
    [ "$status" -eq 77 ] && exit 77
    if [ "$status" -ne 0 ]; then
        cat ./*.log >&2 2>/dev/null || true
        fail "the run on the virtual screen failed"
    fi
}

# Presses the first mouse button over a place of a window, given relative to the window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Waits until the command succeeds; fails with the message when it does not in time.
wait_until() {
    local message=$1
    shift
    for _ in $(seq "$wait_steps"); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$message"
}

# Makes, with kelto-cli (the argument), the word list Animals of the program folder (cat and
# dog, English and Russian, in the catalogue) and the dictionary Data/User.voc (apple, zebra).
make_animals_and_dictionary() {
    local cli=$1
    make_animals_list "$cli" 'cat [kxt]  =  кошка' 'dog [dOg]  =  собака'
    printf 'apple=яблоко\nzebra=зебра\n' >entries.txt
    "$cli" dict import Data/User.voc entries.txt >/dev/null
}

# Starts the trainer (the argument), opens Animals and the dictionary beside the main window:
# trainer, main and dictionary := the process and the two windows.
start_with_animals_and_dictionary() {
    start_trainer "$1"
    xdotool windowactivate --sync "$main"
    xdotool mousemove --window "$main" "${main_catalogue_first[@]}" click --repeat 2 1
    click "$main" "${main_dictionary[@]}"
    dictionary=$(wait_for_window "$trainer" '^KeltoVocabularyForm$')
}

# Presses Exit on the main window (the one given, or main) and waits for the end of the trainer
# (the process given second, or trainer).
exit_trainer() {
    local window=${1:-$main} process=${2:-$trainer}
    xdotool windowactivate --sync "$window"
    click "$window" "${main_exit[@]}"
    wait_for_end "$process" "the trainer after Exit"
}

# The run most scripts make: the trainer and kelto-cli from the arguments (cli := the latter), a
# program folder whose list Animals holds one word, and the calling script again on a virtual
# screen with openbox.
run_with_one_word_list() {
    run_with_word 'cat [kxt]  =  кошка' "$@"
}

# The same run with the one word given as a word-list text line, before the two programs.
run_with_word() {
    local line=$1
    shift
    local usage="usage: $(basename "$0") KELTO8 KELTO_CLI"
    local kelto
    kelto=$(readlink -f "${1:?$usage}")
    cli=$(readlink -f "${2:?$usage}")
    need_tools xdotool
    enter_program_folder
    make_animals_list "$cli" "$line"
    run_on_screen --wm "$kelto"
}
