#!/usr/bin/env bash
# The wizard window used as a person uses it: the demo product is installed, cancelled and
# uninstalled in a real window on a private X server (Xvfb), with xdotool pressing keys and
# clicking, and every page and message box is kept as a screenshot. The installation and the
# uninstall are driven by the keyboard alone (Tab, typing, Space, Enter, Esc), so their
# screenshots show where each page puts the focus; the cancelled run uses the mouse. More scripts beside this one
# hold a run where a person sees it only for a moment: splash.dat on the splash (its
# [initialization] shows an error box), overwrite.dat on the progress page at a question, and
# slow_copy.dat in a copy that the test feeds slowly through a named pipe, so Cancel is pressed
# while it runs. Between the installation and the uninstall, outcome_dump writes what the
# installation left to the outcome file, which the Windows window's test compares with its own,
# and the installation's -log file is compared with the transcript of a headless run of the same
# course.
#
# Nothing waits a fixed time: after a click or a key press the script waits for what it should
# bring about (a window shown or gone, a page shown, a control greyed, a file or registry value),
# and where that cannot be named in advance, for the program to have handled the input and drawn
# its answer (caught_up), so the test holds on a slow or loaded machine.
#
#   gui_test.sh <orvanta executable> <machine_probe> <close_box> <caught_up> <outcome_dump>
#               <demo folder> <work folder> <screenshot folder> <outcome file>
#
# Both folders are made afresh. In the work folder, setup/ holds the executable beside a copy of
# the demo (so $setupdir$ is there) and machine/ is the runs' own ORVANTA_ROOT; the screenshots
# are named NN-<what>.png, in the order taken. On a failure the script says what it waited for,
# the last screenshot taken and the windows that were on the screen.
set -euo pipefail

executable=$1
probe=$2
close_box=$3
caught_up=$4
dump=$5
demo=$6
work=$7
artifacts=$8
outcome=$9

setup=$work/setup
export ORVANTA_ROOT=$work/machine
export ORVANTA_UI=gui

here=$(dirname "$0")
demo_title="Orvanta Demo Setup"
folder='C:\Apps\Orvanta GUI'  # the destination typed on the Destination Directory page
programs_link='$startmenuprog$Orvanta Demo\Orvanta Demo.lnk'  # as machine_probe expands it
desktop_link='$desktop$Orvanta Demo.lnk'
uninstall_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta Demo'

# Places in the window's client area (444 x 315), from the window's layout: the pages sit at
# 120,28; the components list at 4,24 on its page, inside a 2-pixel border a 17-pixel header and
# then one 17-pixel row per component, each starting with its 13-pixel check box.
banner=(59 137)              # Panel1 at 5,5, 108 x 264: a click shows the About box
next_button=(315 297)
back_button=(242 297)
cancel_button=(398 297)
list_check_x=$((120 + 4 + 2 + 3 + 6))
list_first_row_y=$((28 + 24 + 2 + 17 + 8))
list_row_height=17
list_caption_x=200
list_boxes=(129 73 13 64)     # the check boxes of the demo's four components
page_area=(120 28 317 246)    # Notebook1
banner_area=(5 5 108 264)     # Panel1
cancel_label=(383 292 30 10)  # the "Cancel" on Button2, drawn grey on the last page

timeout=20   # seconds any single wait may take
shots=0
last_shot="(none)"
main_window=""  # the wizard window of the current run
title=""        # its title
window=""       # the window that keys, clicks and screenshots go to
app_pid=""
xvfb_pid=""
feeder_pid=""   # the process that fills the slow copy's named pipe

# --- the X server and the process under test -----------------------------------------------

start_xvfb() {
  local display_file=$work/display
  # -displayfd: the server takes the first free display and writes its number there. -noreset:
  # between two runs no client is left, and a server resetting then may refuse the next one.
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  # Should this script be killed outright (a test timeout), the server must not outlive it.
  (while kill -0 $$ 2>/dev/null; do sleep 1; done; kill "$xvfb_pid" 2>/dev/null) &
  wait_for "the X server" test -s "$display_file"
  export DISPLAY=":$(head -n 1 "$display_file")"
}

stop_all() {
  [ -n "$feeder_pid" ] && kill "$feeder_pid" 2>/dev/null
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  return 0
}
trap stop_all EXIT
trap 'exit 1' INT TERM

# Starts the executable of the setup folder with `$@` in the background, in that folder.
start_setup() {
  (cd "$setup" && exec ./orvanta "$@") >"$work/run-$shots.out" 2>&1 &
  app_pid=$!
}

# Copies the setup script $1 from beside this test into the setup folder and starts it there,
# named by its Windows path.
start_script() {
  cp "$here/$1" "$setup/"
  start_setup -install "Z:${setup//\//\\}\\$1"
}

# Waits for the process to end and checks its exit code.
expect_exit() {
  local expected=$1 code=0
  wait_for "the process to end" process_ended
  wait "$app_pid" || code=$?
  app_pid=""
  [ "$code" = "$expected" ] || fail "exit code $code, expected $expected"
}

process_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# --- waiting and failing -----------------------------------------------------------------------

# Polls `$@` every tenth of a second until it succeeds; fails after $timeout seconds.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + timeout))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "gave up waiting for $what"
    sleep 0.1
  done
}

fail() {
  echo "FAILED: $*" >&2
  echo "last screenshot: $last_shot" >&2
  echo "windows on the screen:" >&2
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    echo "  $id '$(xdotool getwindowname "$id" 2>/dev/null)'" \
      "$(xdotool getwindowgeometry "$id" 2>/dev/null | tr '\n' ' ')" >&2
  done
  [ -n "$app_pid" ] && echo "process output:" >&2 && cat "$work"/run-*.out >&2
  exit 1
}

# The first visible window titled exactly `$1` (printed), or failure.
visible_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# Waits for the window titled `$1` and makes it the one keys and clicks go to.
wait_window() {
  wait_for "a window titled '$1'" visible_window "$1" >/dev/null
  window=$(visible_window "$1")
  xdotool windowfocus "$window" 2>/dev/null || true
}

# Waits for the wizard window of a new run, titled $1, and for it to be drawn.
wait_wizard() {
  title=$1
  wait_window "$title"
  main_window=$window
  expect_window_shape
  catch_up
}

# Waits until the program has handled every click and key press sent so far and what it drew in
# answer is on the screen.
catch_up() {
  "$caught_up" "$window" "$timeout" || fail "the program did not catch up with the input"
}

window_gone() { ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; }

# --- looking at the window -----------------------------------------------------------------------

# Checks that the wizard is still there as it should be, and saves it as the next screenshot.
shot_page() {
  expect_window_shape
  shot "$1"
}

# Saves the current window as the next screenshot, named NN-$1.png.
shot() {
  shots=$((shots + 1))
  last_shot=$(printf '%s/%02d-%s.png' "$artifacts" "$shots" "$1")
  import -window "$window" "$last_shot"
}

# A fingerprint of the pixels of an area of the window: x y width height.
area_print() {
  import -window "$window" -crop "$3x$4+$1+$2" +repage rgb:- 2>/dev/null | md5sum | cut -c1-32
}
page_print() { area_print "${page_area[@]}"; }

# Waits until the page area no longer shows `$1` (a page_print), after a click or key press that
# turns the page.
wait_page_change() {
  catch_up
  wait_for "the page to change" page_differs "$1"
}
page_differs() { [ "$(page_print)" != "$1" ]; }
page_shows() { [ "$(page_print)" = "$1" ]; }

# Waits for the last page, where Cancel is greyed, and for it to be drawn whole.
wait_last_page() {
  wait_for "the last page" cancel_greyed
  catch_up
}
# Whether the darkest pixel of the "Cancel" label is grey rather than black.
cancel_greyed() {
  local x=${cancel_label[0]} y=${cancel_label[1]} w=${cancel_label[2]} h=${cancel_label[3]}
  [ "$(import -window "$window" -crop "${w}x$h+$x+$y" +repage -colorspace gray \
         -format '%[fx:minima>0.3]' info: 2>/dev/null)" = 1 ]
}

# Whether the window shows more than black, as it does before it is first drawn.
window_drawn() {
  [ "$(import -window "$window" png:- 2>/dev/null | convert - -format '%[fx:mean>0.1]' info:)" = 1 ]
}

# The wizard window: on the screen, with its title, 444 x 315 pixels inside.
expect_window_shape() {
  window_gone "$main_window" && fail "the wizard window is gone"
  local geometry name
  geometry=$(xdotool getwindowgeometry "$main_window" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = "444x315" ] || fail "window size $geometry, expected 444x315"
  name=$(xdotool getwindowname "$main_window")
  [ "$name" = "$title" ] || fail "window title '$name', expected '$title'"
}

# --- acting as the user ------------------------------------------------------------------------

# Clicks at x y of the window's client area.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

press() {
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key "$@"
}

# Types $1 into the control that has the focus.
type_text() {
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool type --delay 20 "$1"
}

# Clicks the check box of the components list's row $1 (from 0).
click_list_row() {
  click "$list_check_x" $((list_first_row_y + $1 * list_row_height))
}

# Answers the message box titled $1 with the key $2, after keeping a picture of it as $3; then
# keys and clicks go to the wizard again.
answer_box() {
  wait_window "$1"
  catch_up
  shot "$3"
  press "$2"
  wait_for "the message box to close" window_gone "$window"
  window=$main_window
}

# The tooltip window the program shows, other than the screen's root: it has no name.
tooltip_window() {
  local root id
  root=$(xdotool search --maxdepth 0 --name '' 2>/dev/null)
  for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
    [ "$id" != "$root" ] && return 0
  done
  return 1
}

# Saves the screen where the wizard is, with whatever lies over it, as the next screenshot.
shot_screen() {
  local geometry position
  geometry=$(xdotool getwindowgeometry "$main_window")
  position=$(sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/+\1+\2/p' <<<"$geometry")
  shots=$((shots + 1))
  last_shot=$(printf '%s/%02d-%s.png' "$artifacts" "$shots" "$1")
  import -window root -crop "444x315$position" +repage "$last_shot"
}

# The wizard's close box, as a window manager presses it.
close_wizard() {
  "$close_box" "$main_window" || fail "could not press the close box"
}

# --- checking the machine ----------------------------------------------------------------------

expect_probe() {
  local expected=$1 seen
  shift
  seen=$("$probe" "$@")
  [ "$seen" = "$expected" ] || fail "$*: '$seen', expected '$expected'"
}
expect_file() { expect_probe file file "$1"; }
expect_no_file() { expect_probe none file "$1"; }
expect_reg() { expect_probe "$3" reg "$1" "$2"; }
expect_no_reg() { expect_probe "<missing>" reg "$1" "$2"; }
expect_ini() { expect_probe "$4" ini "$1" "$2" "$3"; }
uninstall_entry_written() { [ "$("$probe" reg "$uninstall_key" DisplayName)" = "Orvanta Demo" ]; }
uninstall_entry_removed() { [ "$("$probe" reg "$uninstall_key" DisplayName)" = "<missing>" ]; }

# --- the runs ------------------------------------------------------------------------------------

# The close box answered No; Back, the About box and the components list by the mouse; then
# Cancel answered Yes: the window closes and nothing is installed.
cancelled_run() {
  start_setup
  wait_wizard "$demo_title"
  shot_page cancel-welcome
  local welcome_page
  welcome_page=$(page_print)
  close_wizard
  answer_box Warning Escape close-question-escape  # Esc answers No
  wait_for "the Welcome page as it was before the question" page_shows "$welcome_page"
  catch_up
  shot_page cancel-welcome-still

  # Back is disabled on the first page. The About box, opened by a click on the banner after the
  # one on Back, shows that the click on Back has been handled.
  click "${back_button[@]}"
  click "${banner[@]}"
  answer_box Information Return about
  wait_for "the Welcome page still shown after Back" page_shows "$welcome_page"

  # On to the components list: a click on a check box clears it, one on a required component's
  # greyed box changes nothing, and pointing at that component says why.
  local page=$welcome_page boxes
  for _ in license readme user-information destination; do
    click "${next_button[@]}"
    wait_page_change "$page"
    page=$(page_print)
  done
  click "${next_button[@]}"
  wait_page_change "$page"
  boxes=$(area_print "${list_boxes[@]}")
  click_list_row 0  # Program files, required
  catch_up
  [ "$(area_print "${list_boxes[@]}")" = "$boxes" ] || fail "a click ticked off a required component"
  click_list_row 1  # Examples, ticked by default: off
  catch_up
  [ "$(area_print "${list_boxes[@]}")" != "$boxes" ] || fail "a click on a component changed nothing"
  xdotool mousemove --window "$window" "$list_caption_x" "$list_first_row_y"
  wait_for "the required component's tooltip" tooltip_window
  catch_up
  shot_screen components-required-tooltip

  click "${cancel_button[@]}"
  answer_box Warning y cancel-question-yes
  wait_for "the window to close" window_gone "$main_window"
  expect_exit 2
  expect_no_file '$programs$Orvanta Demo'
  expect_no_file 'C:\windows\Orvanta.exe'
  expect_no_reg "$uninstall_key" DisplayName
}

# Every page of the demo by the keyboard alone: each page starts with the focus on its first field,
# or on Next; typing replaces a field's text; Enter presses Next (or Yes, or Finish), also in a
# field; Tab, Shift+Tab and Space reach and press the rest; Esc is Cancel, and after its question
# is answered No the focus is where it was. Components, a shortcut location and the Finish option
# are changed as in the Windows window's test, so both leave the same outcome. The run keeps a log
# (-log), which log_matches_headless_run compares with a headless run of the same course.
installation() {
  start_setup -log "$work/installation.log"
  wait_wizard "$demo_title"
  shot_page welcome  # Next has the focus
  local page
  page=$(page_print)
  press Return
  wait_page_change "$page"
  shot_page license  # "&Yes" has the focus
  local license_page
  license_page=$(page_print)

  # Esc is Cancel, here "&No": answered No, the page stays as it was and Enter goes on.
  press Escape
  answer_box Warning n cancel-question-no
  wait_for "the License page as it was before the question" page_shows "$license_page"
  press Return
  wait_page_change "$license_page"
  shot_page readme
  local readme_page
  readme_page=$(page_print)
  press shift+Tab space  # from Next back to Back, which Space presses
  wait_page_change "$readme_page"
  [ "$(page_print)" = "$license_page" ] || fail "Back from Readme did not show the License page"
  press Return
  wait_page_change "$license_page"
  [ "$(page_print)" = "$readme_page" ] || fail "Yes on the License page did not show Readme"

  press Return
  wait_page_change "$readme_page"
  type_text "Ann Tester"  # over the login name, which the field starts with, selected
  press Tab
  type_text "Tester & Co"
  catch_up
  shot_page user-information

  page=$(page_print)
  press Return  # in the Company field: Next
  wait_page_change "$page"
  type_text "$folder"  # over the default folder
  catch_up
  shot_page destination

  page=$(page_print)
  press Return
  wait_page_change "$page"
  shot_page components  # the list has the focus on its first row, a required component
  press space  # nothing for a required component
  press Down space  # Examples, ticked by default: off
  press Down space  # Extra tools: on
  catch_up
  shot_page components-changed

  page=$(page_print)
  press Return
  wait_page_change "$page"
  shot_page shortcuts  # the Programs folder's box has the focus
  press Tab Tab space  # past the folder's field to the desktop's box: no shortcut there
  catch_up
  shot_page shortcuts-changed

  press Return
  wait_for "the uninstall entry" uninstall_entry_written
  wait_last_page
  shot_page congratulations  # the Finish option has the focus
  press space  # do not open the readme at the end
  catch_up
  shot_page congratulations-no-readme
  press Return  # Finish
  wait_for "the window to close" window_gone "$main_window"
  expect_exit 0

  expect_file "$folder\\demo.exe"
  expect_file "$folder\\readme.txt"
  expect_file "$folder\\uninst.dat"
  expect_file "$folder\\tools\\hello.txt"
  expect_no_file "$folder\\examples"
  expect_ini "$folder\\demo.ini" settings user "Ann Tester"
  expect_ini "$folder\\demo.ini" settings company "Tester & Co"
  expect_reg 'HKLM\SOFTWARE\Orvanta Demo' Path "$folder\\"
  expect_file "$programs_link"
  expect_no_file "$desktop_link"
  expect_file 'C:\windows\Orvanta.exe'
  expect_reg "$uninstall_key" UninstallString \
    "\"C:\\windows\\Orvanta.exe\" -uninstall \"$folder\\uninst.dat\""
}

# The window's log of the installation: a started line, then what a headless run of the same course
# (installation.responses), on a machine of its own, writes as its transcript.
log_matches_headless_run() {
  local log=$work/installation.log headless=$work/installation-headless.txt code=0
  (cd "$setup" && ORVANTA_ROOT=$work/headless-machine ORVANTA_UI=headless \
    ORVANTA_RESPONSES=$here/installation.responses exec ./orvanta) >"$headless" 2>&1 || code=$?
  [ "$code" = 0 ] || fail "the headless run of the installation's course ended with $code"
  head -n 1 "$log" | grep -qP '^started\t\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\tOrvanta [0-9.]+\t\./orvanta -log ' ||
    fail "the log's first line is no started line: $(head -n 1 "$log")"
  diff <(tail -n +2 "$log") "$headless" >"$work/installation-log.diff" ||
    fail "the window's log differs from the headless transcript: $(cat "$work/installation-log.diff")"
}

# The uninstall from the log the installation wrote, by the keyboard alone, with Cancel answered
# No on the way.
uninstall() {
  start_setup -uninstall "$folder\\uninst.dat"
  wait_wizard "$demo_title"
  shot_page uninstall-welcome
  local page
  page=$(page_print)
  press Escape  # Cancel
  answer_box Warning n uninstall-cancel-question-no
  wait_for "the Welcome page as it was before the question" page_shows "$page"

  press Return
  wait_page_change "$page"
  shot_page uninstall-components  # the list has the focus on its first row
  # Extra tools, installed although not ticked at first, starts unticked as its recorded line
  # says: ticked here to be removed too.
  press Down space
  catch_up
  press Return
  wait_for "the uninstall entry to go" uninstall_entry_removed
  wait_last_page
  shot_page uninstall-finished
  press Return  # Finish
  wait_for "the window to close" window_gone "$main_window"
  expect_exit 0

  expect_no_file "$folder"
  expect_no_file "$programs_link"
  expect_no_file '$startmenuprog$Orvanta Demo'
  expect_no_reg 'HKLM\SOFTWARE\Orvanta Demo' Path
}

# A file whose overwriting the script asks about: the question holds the run on the progress
# page; answered No, the file stays as it was and the next line runs.
overwrite_question_run() {
  echo "new" >"$setup/new.txt"
  echo "kept" >"$setup/kept.txt"
  start_script overwrite.dat
  wait_wizard "Orvanta Overwrite Setup"
  click "${next_button[@]}"
  wait_window Confirm
  # The question covers part of the page: moved aside, as a person would drag it, the page
  # shows whole once the program has drawn it again.
  xdotool windowmove --sync "$window" 0 0
  window=$main_window
  catch_up
  shot_page installation-progress
  answer_box Confirm n overwrite-question-no
  wait_for "the line after the copy" test -d "$setup/after"
  wait_last_page
  shot_page overwrite-finished
  click "${next_button[@]}"  # Finish
  wait_for "the window to close" window_gone "$main_window"
  expect_exit 0
  [ "$(cat "$setup/kept.txt")" = kept ] || fail "the file was overwritten after the answer No"
}

# The splash stays while [initialization] runs, here held by the error box of a program that
# is missing; answered, the wizard shows and the splash is gone. Cancel clicked and answered No
# leaves the focus on Next, so Enter starts the run; the close box on the last page closes the
# window without a question.
splash_run() {
  start_script splash.dat
  wait_window Error
  local question=$window
  # Both are centred and the box covers the splash: moved aside, the splash shows whole.
  xdotool windowmove --sync "$question" 0 0
  wait_window Orvanta
  local geometry
  geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  # 161 x 44 inside the frame it draws itself, as a tool window without border icons: a 3-pixel
  # border and a 16-pixel caption bar.
  [ "$geometry" = "167x66" ] || fail "splash size $geometry, expected 167x66"
  catch_up
  wait_for "the splash to be drawn" window_drawn
  shot splash
  window=$question
  press Return
  wait_wizard "Orvanta Splash Setup"
  ! visible_window Orvanta >/dev/null || fail "the splash stayed after the wizard showed"
  shot_page splash-gone-welcome
  click "${cancel_button[@]}"
  answer_box Warning n splash-cancel-question-no
  press Return
  wait_for "the run's line" test -d "$setup/after-splash"
  wait_last_page
  shot_page splash-finished
  close_wizard
  wait_for "the window to close" window_gone "$main_window"
  expect_exit 3  # finished, with the program that could not be started as a failure
}

# A copy that takes as long as the test wants: its source is a named pipe that a feeder fills a
# block at a time. Cancel pressed meanwhile is answered No (the copy goes on), then Yes: the copy
# still completes, with every byte fed, and the line after it never runs.
cancel_during_copy_run() {
  mkfifo "$setup/arriving.bin"
  local stop=$work/stop-feeding fed=$work/blocks-fed
  rm -f "$stop"
  echo 0 >"$fed"
  (
    blocks=0
    while [ ! -e "$stop" ]; do
      head -c 4096 /dev/zero || break
      blocks=$((blocks + 1))
      echo "$blocks" >"$fed"
      sleep 0.05
    done
  ) >"$setup/arriving.bin" &
  feeder_pid=$!
  start_script slow_copy.dat
  wait_wizard "Orvanta Slow Copy Setup"
  click "${next_button[@]}"
  # The copy's file takes its name only when complete; that it reads shows in the feeder, which
  # can put no more into the pipe than the pipe holds until the copy takes it out.
  wait_for "the copy to begin" copy_read_beyond 0

  # The question covers the banner, which never changes: the window must draw it again while
  # the copy runs on.
  local banner_print
  banner_print=$(area_print "${banner_area[@]}")
  click "${cancel_button[@]}"
  answer_box Warning n copy-cancel-question-no
  wait_for "the copy to go on after No" copy_read_beyond "$(cat "$fed")"
  wait_for "the banner to be drawn again" banner_shows "$banner_print"
  shot_page copy-in-progress

  click "${cancel_button[@]}"
  answer_box Warning y copy-cancel-question-yes
  touch "$stop"
  wait "$feeder_pid" || true
  feeder_pid=""
  wait_for "the window to close" window_gone "$main_window"
  expect_exit 2
  [ "$(stat -c %s "$setup/copied.bin")" = $(($(cat "$fed") * 4096)) ] ||
    fail "the copy ended before its source did"
  [ ! -e "$setup/after-copy" ] || fail "the line after the cancelled copy ran"
}
# More blocks fed than $1 and what a pipe holds (64 KiB, 16 blocks): the copy has read past $1.
copy_read_beyond() { [ "$(cat "$work/blocks-fed")" -gt $(($1 + 16)) ]; }
banner_shows() { [ "$(area_print "${banner_area[@]}")" = "$1" ]; }

rm -rf "$work" "$artifacts" "$outcome"
mkdir -p "$setup" "$artifacts"
cp -R "$demo"/. "$setup"/
cp "$executable" "$setup/orvanta"
start_xvfb
splash_run
cancelled_run
installation
"$dump" "$folder" <"$here/../outcome/demo.outcome" >"$outcome"
log_matches_headless_run
uninstall
overwrite_question_run
cancel_during_copy_run
echo "passed; screenshots in $artifacts"
