#!/usr/bin/env bash
# usage: virtual-screen.sh [--wm] COMMAND [ARGUMENTS...]
#
# Runs a command on a virtual X screen of its own and ends the screen after it. Xvfb picks a free
# display number itself and tells it through -displayfd, so tests that run in parallel never race
# for a number. With --wm the small window manager openbox runs on the screen first, as a user's
# desktop has one: keyboard focus, stacking and moving behave differently without it.
# The command sees DISPLAY and QT_QPA_PLATFORM=xcb. Exits 77 (skipped) where Xvfb, or openbox
# with --wm, is not installed; otherwise with the command's status.
set -euo pipefail

window_manager=0
if [ "${1:-}" = --wm ]; then
    window_manager=1
    shift
fi
[ $# -gt 0 ] || { echo "usage: virtual-screen.sh [--wm] COMMAND [ARGUMENTS...]" >&2; exit 2; }

needed=(Xvfb)
[ "$window_manager" -eq 1 ] && needed+=(openbox xprop)
for tool in "${needed[@]}"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

scratch=$(mktemp -d /tmp/kelto-screen-XXXXXX)
server=
manager=
finish() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT

# Bounded waits: each gives up after 20 seconds.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 200); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; echo "FAIL: Xvfb ended" >&2; exit 1; }
    sleep 0.1
done
number=$(head -n 1 "$scratch/display")
[ -n "$number" ] || { cat "$scratch/xvfb.log" >&2; echo "FAIL: Xvfb named no display" >&2; exit 1; }
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

if [ "$window_manager" -eq 1 ]; then
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    manager=$!
    # openbox announces itself on the root window once it manages the screen.
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$manager" 2>/dev/null || { cat "$scratch/openbox.log" >&2; echo "FAIL: openbox ended" >&2; exit 1; }
        sleep 0.1
    done
fi

status=0
"$@" || status=$?
exit "$status"
