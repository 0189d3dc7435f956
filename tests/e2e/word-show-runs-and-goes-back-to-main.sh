#!/usr/bin/env bash
# A learner watches the open list in the word show on a desktop with a window manager: WORD SHOW
# puts the strip at the top left corner and the control panel below it in the main window's
# place, Space on the panel starts the show, which paints the strip, and "main" closes both and
# brings the main window back. The trainer keeps the show's colours in its settings on Exit.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh"

# The control panel's "main".
panel_main=(62 53)

size_of() {
    xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: \([0-9]*x[0-9]*\).*/\1/p'
}

# Some pixel of the window shows the colour given as six hexadecimal digits.
shows_colour() {
    local pixels
    pixels=$(import -silent -window "$1" -depth 8 txt:- 2>/dev/null) || return 1
    grep -qi "#$2" <<<"$pixels"
}

if [ "${1:-}" = --on-screen ]; then
    start_trainer "$2"
    xdotool windowactivate --sync "$main"
    open_animals
    click "$main" "${main_word_show[@]}"
    strip=$(wait_for_window "$trainer" '^Kelto - Word Show$')
    panel=$(wait_for_window "$trainer" '^Kelto - Control Panel$')
    wait_until "the main window stayed on the screen" off_screen "$main"
    wait_for_position "$strip" 0,0 "the strip"
    [ "$(size_of "$strip")" = 610x55 ] || fail "the strip is $(size_of "$strip")"
    wait_for_position "$panel" 0,60 "the control panel"
    wait_until "the control panel did not take the keyboard" has_keyboard "$panel"
    xdotool key space
    # The first word comes after the interval of one second, yellow on navy.
    wait_until "the strip is not navy" shows_colour "$strip" 000080
    wait_until "no word was painted on the strip" shows_colour "$strip" FFFF00
    click "$panel" "${panel_main[@]}"
    main=$(wait_for_window "$trainer" '^Kelto - Animals$')
    wait_until "the strip stayed on the screen" off_screen "$strip"
    wait_until "the control panel stayed on the screen" off_screen "$panel"
    exit_trainer "$main"
    exit 0
fi

# ImageMagick's import reads the strip's pixels.
need_tools import
run_with_one_word_list "$@"

# The settings file has CR LF line ends; lines 16 to 18 are the 17th to 19th.
colours=$(sed -n '17,19p' Data/Vocab.ini | tr -d '\r' | paste -sd ' ')
[ "$colours" = "8388608 65535 16776960" ] || fail "the show's colours in the settings: $colours"
echo "PASS"
