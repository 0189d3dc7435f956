#!/usr/bin/env bash
# make-dist on a build made of stand-in files: it says what is missing, lays out the
# distribution folder, replaces an earlier distribution folder and leaves any other folder of
# that name alone.
set -euo pipefail
make_dist="$(dirname "$(readlink -f "$0")")/../../scripts/make-dist"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

folder=$(mktemp -d /tmp/kelto-dist-test-XXXXXX)
trap 'rm -rf "$folder"' EXIT
build="$folder/build"
made="$build/resources/program-files"
mkdir -p "$build/setup" "$build/uninstall" "$build/shell" "$build/keltolib" "$build/tools" \
    "$made/Help" "$made/Data"
for file in shell/Kelto8 keltolib/libkeltolib.so tools/kelto-cli setup/Setup uninstall/Uninstall; do
    echo "$file" >"$build/$file"
done
echo page >"$made/Help/index.html"
echo readme >"$made/Readme_en.htm"
printf 'Animals\r\n' >"$made/Data/Vocab.lst"

if "$make_dist" "$build" "$folder/dist/Kelto" 2>"$folder/error.txt"; then
    fail "make-dist ran without setup.bmp"
fi
grep -q "setup/setup.bmp" "$folder/error.txt" || fail "make-dist did not name setup.bmp"
[ ! -e "$folder/dist/Kelto" ] || fail "make-dist made a folder without setup.bmp"
echo picture >"$build/setup/setup.bmp"

"$make_dist" "$build" "$folder/dist/Kelto" >/dev/null
cd "$folder/dist/Kelto"
for file in Setup Uninstall setup.ini English.lng Russian.lng setup.rtf setup.bmp \
    Kelto/Kelto8 Kelto/libkeltolib.so Kelto/Help/index.html Kelto/Readme_en.htm \
    Kelto/Data/Vocab.lst Kelto/Data/FirstStart; do
    [ -f "$file" ] || fail "the distribution has no $file"
done
[ -x Setup ] && [ -x Uninstall ] && [ -x Kelto/Kelto8 ] || fail "a program may not be run"
grep -q '^src=%INSTALLER%Kelto$' setup.ini || fail "the script does not move Kelto/"
for language in English Russian; do
    for key in $(seq 1 35); do
        grep -q "^$key=." "$language.lng" || fail "$language.lng has no text $key"
    done
done

# An install used the tree up; the next make-dist makes the folder anew.
rm -rf Kelto
cd "$folder"
"$make_dist" "$build" "$folder/dist/Kelto" >/dev/null
[ -f dist/Kelto/Kelto/Data/FirstStart ] || fail "the earlier distribution was not made anew"
[ "$(ls dist)" = Kelto ] || fail "make-dist left $(ls dist) behind"

mkdir -p "$folder/mine"
echo "the user's" >"$folder/mine/notes.txt"
if "$make_dist" "$build" "$folder/mine" 2>"$folder/error.txt"; then
    fail "make-dist replaced a folder that is not a distribution"
fi
[ "$(cat "$folder/mine/notes.txt")" = "the user's" ] || fail "the user's folder changed"
echo "PASS"
