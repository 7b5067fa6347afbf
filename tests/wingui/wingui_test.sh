#!/usr/bin/env bash
# The Windows window used as a person uses it, under Wine on a private X server (Xvfb): the
# splash, a cancelled run, a whole installation of the demo product and its uninstall, and a run
# held on the progress page by an overwrite question, driven from outside the process by
# wizard_driver, which keeps a picture of every page and message box. Between the
# installation and the uninstall, outcome_dump writes what the installation left (compared with the
# Linux window's by the test OneOutcomeTwoWindows). Then the demo packed by the Windows packer into
# one file is installed once more the same way, from a folder of its own, and must leave the same
# outcome; its uninstall follows too. Last, on a machine of its own set to Russian (ANSI code page
# 1251), a script of Western names with characters that code page lacks runs in the window, which
# must show them as written.
#
#   wingui_test.sh <orvanta.exe> <wizard_driver.exe> <outcome_dump.exe> <orvanta-pack.exe>
#                  <demo folder> <work folder> <picture folder> <outcome file>
#
# Both folders are made afresh. In the work folder, setup/ holds the executable beside a copy of
# the demo, packed/ the packed setup alone, and wineprefix/ is the runs' own Wine prefix: a copy
# of a clean prefix made once beside the work folder (wingui-wineprefix/), so every run starts on
# an untouched machine and no other test's prefix is disturbed. Wine shows its windows inside a
# virtual desktop of its own drawing, frames and captions included, as Windows does; the server
# has no window manager to draw them.
# The pictures are PNG files named NN-<what>.png, in the order taken. A passing run removes its
# prefix copy; a failing one keeps it for a look.
set -euo pipefail

executable=$1
driver=$2
dump=$3
packer=$4
demo=$5
work=$6
artifacts=$7
outcome=$8

here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../scripts/wine-run
clean_prefix=$(dirname "$work")/wingui-wineprefix
# The same for a Russian machine, whose ANSI code page (1251) lacks characters of Western names.
clean_prefix_1251=$(dirname "$work")/wingui-wineprefix-1251
setup=$work/setup
packed="$work/packed/Orvanta Demo Setup.exe"
folder='C:\Apps\Orvanta GUI'  # the destination the driver types
unset ORVANTA_UI              # unset, the Windows build chooses its window
xvfb_pid=""

# A host path as Wine names it, through drive Z:.
windows_path() { echo "Z:${1//\//\\}"; }

start_xvfb() {
  local display_file=$work/display
  # -displayfd: the server takes the first free display and writes its number there.
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  # Should this script be killed outright (a test timeout), the server must not outlive it.
  (while kill -0 $$ 2>/dev/null; do sleep 1; done; kill "$xvfb_pid" 2>/dev/null) &
  local waited=0
  until [ -s "$display_file" ]; do
    [ $waited -lt 100 ] || { echo "FAILED: the X server did not start" >&2; exit 1; }
    sleep 0.1
    waited=$((waited + 1))
  done
  export DISPLAY=":$(head -n 1 "$display_file")"
}

# Sets the value $2 of the key $1 under Wine's own settings; the rest is the type and data.
wine_setting() {
  "$wine_run" reg add "HKCU\\Software\\Wine\\$1" /v "$2" "${@:3}" /f >/dev/null
}

# A clean prefix ($1), made once: Wine's own set-up through wine-run (which keeps the user's folders
# inside the prefix and mirrors no shortcut into the host's menus), then a virtual desktop (so Wine
# draws window frames itself) and no crash dialog (a crash must end the run, not wait for a person).
make_clean_prefix() {
  [ -f "$1/orvanta-ready" ] && return
  rm -rf "$1"
  export ORVANTA_WINEPREFIX=$1
  wine_setting Explorer Desktop /d Default
  wine_setting 'Explorer\Desktops' Default /d 1024x768
  wine_setting WineDbg ShowCrashDialog /t REG_DWORD /d 0
  WINEPREFIX=$1 wineserver -w
  touch "$1/orvanta-ready"
}

# The pictures as PNG files; also after a failure, so its pictures can be looked at.
convert_pictures() {
  local picture
  for picture in "$artifacts"/*.bmp; do
    [ -e "$picture" ] || continue
    convert "$picture" "${picture%.bmp}.png" && rm "$picture"
  done
}

stop_all() {
  [ -n "${ORVANTA_WINEPREFIX:-}" ] && WINEPREFIX=$ORVANTA_WINEPREFIX wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  convert_pictures
  return 0
}
trap stop_all EXIT
trap 'exit 1' INT TERM

drive() {
  "$wine_run" "$driver" "$1" "$(windows_path "$setup")" "$(windows_path "$artifacts")" "${@:2}"
}

# What the installation left, as outcome_dump writes it. Wine writes the dump's lines with CR LF,
# as Windows writes text; the Linux one has LF.
dump_outcome() {
  "$wine_run" "$dump" "$folder" <"$here/../outcome/demo.outcome" | tr -d '\r'
}

# The runs' prefix made a fresh copy of the clean one ($1, the Western one if not given): an
# untouched machine.
fresh_prefix() {
  if [ -d "$work/wineprefix" ]; then
    WINEPREFIX=$work/wineprefix wineserver -w
    rm -rf "$work/wineprefix"
  fi
  cp -a "${1:-$clean_prefix}" "$work/wineprefix"
  rm "$work/wineprefix/orvanta-ready"
  export ORVANTA_WINEPREFIX=$work/wineprefix
}

# The window's log of the installation: a started line, then what a headless run of the same
# course (the Linux window test's installation.responses) writes as its transcript, but for the
# About box, which only a window can open. The headless run installs into the machine that the
# window's uninstall left clean, and is uninstalled again the same way.
log_matches_headless_run() {
  local log=$work/installation.log headless=$work/installation-headless.txt
  local uninstall_responses=$work/uninstall.responses
  cp "$setup/installation.log" "$log"
  ORVANTA_UI=headless ORVANTA_RESPONSES=$(windows_path "$here/../gui/installation.responses") \
    "$wine_run" "$setup/orvanta.exe" | tr -d '\r' >"$headless" ||
    { echo "FAILED: the headless run of the installation's course" >&2; exit 1; }
  printf 'next\nitem 2 on\n' >"$uninstall_responses"
  ORVANTA_UI=headless ORVANTA_RESPONSES=$(windows_path "$uninstall_responses") \
    "$wine_run" "$setup/orvanta.exe" -uninstall "$folder\\uninst.dat" >"$work/uninstall-headless.txt" ||
    { echo "FAILED: the headless uninstall" >&2; exit 1; }
  tr -d '\r' <"$log" | head -n 1 |
    grep -qP '^started\t\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\tOrvanta [0-9.]+\t.*orvanta\.exe"? -log ' ||
    { echo "FAILED: the log's first line is no started line: $(head -n 1 "$log")" >&2; exit 1; }
  tr -d '\r' <"$log" | tail -n +2 | grep -vP '^message\tinformation\t' |
    diff - "$headless" >"$work/installation-log.diff" ||
    { echo "FAILED: the window's log differs from the headless transcript:" >&2
      cat "$work/installation-log.diff" >&2; exit 1; }
}

rm -rf "$work" "$artifacts" "$outcome"
mkdir -p "$setup" "$artifacts"
cp -R "$demo"/. "$setup"/
cp "$executable" "$setup/orvanta.exe"
cp "$here/../gui/splash.dat" "$here/../gui/overwrite.dat" "$setup/"
echo new >"$setup/new.txt"
echo kept >"$setup/kept.txt"
start_xvfb
make_clean_prefix "$clean_prefix"
fresh_prefix

drive splash
drive cancel
drive install
dump_outcome >"$outcome.new"
mv "$outcome.new" "$outcome"
drive uninstall
log_matches_headless_run
mkdir -p "$(dirname "$packed")"
"$wine_run" "$packer" --stub "$(windows_path "$executable")" -o "$(windows_path "$packed")" \
  "$(windows_path "$demo")" >"$work/pack.out" 2>&1 ||
  { cat "$work/pack.out"; echo "FAILED: packing the demo" >&2; exit 1; }
# On the machine the folder setup found: its uninstall leaves what the installation made and the
# script does not remove (the folder above the installation's).
fresh_prefix
drive install "$(windows_path "$packed")"
dump_outcome >"$work/packed-outcome.txt"
diff -u "$outcome" "$work/packed-outcome.txt" ||
  { echo "FAILED: the packed setup left another outcome than the folder setup" >&2; exit 1; }
drive uninstall
drive overwrite
# The scenario whose names hold Western characters, in the window of a Russian machine: the
# title and the pages show them as written.
code_page=$work/code-page
mkdir -p "$code_page"
cp -R "$here/../e2e/code_page_names"/. "$code_page"/
cp "$executable" "$code_page/orvanta.exe"
WINEPREFIX=$ORVANTA_WINEPREFIX wineserver -w
export ORVANTA_WINE_LOCALE=ru_RU.UTF-8
make_clean_prefix "$clean_prefix_1251"
fresh_prefix "$clean_prefix_1251"
"$wine_run" "$driver" code-page "$(windows_path "$code_page")" "$(windows_path "$artifacts")"
WINEPREFIX=$ORVANTA_WINEPREFIX wineserver -w
rm -rf "$work/wineprefix"
unset ORVANTA_WINEPREFIX
echo "passed; pictures in $artifacts"
