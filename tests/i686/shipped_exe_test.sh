#!/usr/bin/env bash
# The shipped 32-bit executable on a real 32-bit system: the demo's life (headless install, what
# it left, the quiet uninstall of its entry, what stayed; the same for the demo packed into one
# file by the build's own packer; the usage exit code; the checker on its script) run by demo_job.sh in the i686 guest (scripts/i686-wine) with the win32 build, and the
# same job on the host's x86-64 Wine with the wintest build, in a fresh prefix of its own. Every
# step must end as expected and read the same under both widths.
#
#   shipped_exe_test.sh <win32 build folder> <wintest build folder> <work folder>
#
# The work folder is made afresh (it must lie inside the repository, which the guest shares); the
# results of each width stay in its i686/ and x86-64/ for a look.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
win32=$(cd "$1" && pwd) wintest=$(cd "$2" && pwd)
rm -rf "$3" && mkdir -p "$3"
work=$(cd "$3" && pwd)

# The setups of BUILD in the work folder (the same paths for both widths, so that their
# transcripts name the same files), and the job that runs both jobs there, its results in WIDTH/.
lay_out() {  # BUILD WIDTH
  rm -rf "$work/setup" "$work/system-setup" "$work/$2"
  cp -R "$1/demo" "$work/setup"
  mkdir -p "$work/system-setup" "$work/$2"
  cp "$1/demo/orvanta.exe" "$1/demo/demo.exe" "$repo/tests/i686/system/install.dat" "$work/system-setup/"
  cat >"$work/job.sh" <<JOB
sh "$repo/tests/i686/demo_job.sh" "$work/setup" "$1/tests/outcome/outcome_dump.exe" \\
  "$1/check/orvanta-check.exe" "$1/pack/orvanta-pack.exe" "$work/$2"
sh "$repo/tests/i686/system_job.sh" "$work/system-setup" "$work/$2"
JOB
}

seconds() { echo $(( $(date +%s) - $1 )); }
cd "$repo"

echo "-- x86-64 Wine, wintest build"
start=$(date +%s)
lay_out "$wintest" x86-64
mkdir -p "$work/bin"
printf '#!/bin/sh\nexec %q "$@"\n' "$repo/scripts/wine-run" >"$work/bin/wine"
chmod +x "$work/bin/wine"
export ORVANTA_WINEPREFIX=$work/prefix-x86-64
scripts/wine-run cmd /c exit 0   # the prefix, made before the job, as the guest's image holds one
PATH=$work/bin:$PATH sh "$work/job.sh" || echo "the x86-64 job ended with exit $?"
WINEPREFIX=$ORVANTA_WINEPREFIX wineserver -w
unset ORVANTA_WINEPREFIX
echo "x86-64 run: $(seconds "$start") s"

echo "-- i686 guest, win32 build"
start=$(date +%s)
lay_out "$win32" i686
scripts/i686-wine --job "$work/job.sh" || echo "the i686 job ended with exit $?"
echo "i686 run (boot included): $(seconds "$start") s"

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
rc() { cat "$work/i686/$1.rc" 2>/dev/null; }

# What each step must end with, under either width (both are compared below).
[ "$(rc install)" = 0 ] && [ "$(tail -n 1 "$work/i686/install.out")" = "$(printf 'exit\t0')" ] ||
  fail "the install did not end with exit 0"
grep -q 'QuietUninstallString' "$work/i686/entry.out" || fail "no QuietUninstallString in the entry"
grep -q '^tree ' "$work/i686/outcome.out" || fail "no outcome dump"
[ "$(rc uninstall)" = 0 ] || fail "the quiet uninstall did not exit with 0"
[ "$(rc entry-after)" = 1 ] || fail "the uninstall entry is still there"
[ "$(rc pack)" = 0 ] || fail "the packer did not pack the demo"
[ "$(rc packed-install)" = 0 ] || fail "the packed demo's install did not exit with 0"
cmp -s "$work/i686/outcome.out" "$work/i686/packed-outcome.out" ||
  fail "the packed demo installed otherwise than the folder"
[ "$(rc packed-uninstall)" = 0 ] || fail "the packed demo's quiet uninstall did not exit with 0"
[ "$(rc packed-entry-after)" = 1 ] || fail "the packed demo's uninstall entry is still there"
[ "$(rc usage)" = 2 ] || fail "no arguments: exit $(rc usage), not 2"
[ "$(rc check)" = 0 ] || fail "the checker found errors in the demo's script"
[ "$(rc system-install)" = 0 ] || fail "the system files' install did not exit with 0"
[ "$(rc system-newer-kept)" = 0 ] || fail "an older file went over the system's kernel32.dll"
[ "$(rc system-older-replaced)" = 0 ] || fail "the system's kernel32.dll did not go over an older file"

# Both widths alike, step by step. The system files' install copies the system's own
# kernel32.dll, which is larger in 64 bits: the progress of that run counts its blocks, so its
# percentages may differ and are left out. The packer's report of sizes and time differs as the
# stubs and the machines do.
comparable() {
  case $(basename "$1") in
    system-install.out) grep -v '^progress' "$1" || true;;
    pack.out) ;;
    *) cat "$1";;
  esac
}
for result in "$work"/x86-64/*.out "$work"/x86-64/*.rc "$work"/x86-64/*.err; do
  name=$(basename "$result")
  diff -u --label "x86-64 $name" --label "i686 $name" <(comparable "$result") \
    <(comparable "$work/i686/$name") || fail "$name differs between the widths"
done

if [ "$failures" -eq 0 ]; then
  echo "the shipped 32-bit executable: every step as expected and as on x86-64"
else
  echo "the shipped 32-bit executable: $failures failures; results in $work"
  exit 1
fi
