#!/usr/bin/env bash
# The signing round trip of a packed Windows setup: the demo's setup folder is packed by the
# Windows packer, under Wine, behind the Windows executable, signed with a certificate made here
# (Authenticode, osslsigncode), and the signature verified; then the signed file installs the demo
# under Wine, headless, and leaves what the folder setup leaves. The uninstaller copy it leaves is
# its program alone: the first bytes of the signed file, as long as the stub, without the payload
# or the signature.
#
#   signed_setup_test.sh <orvanta-pack.exe> <orvanta.exe> <outcome_dump.exe> <demo folder>
#                        <work folder>
set -euo pipefail
packer=$(realpath -m "$1")
executable=$(realpath -m "$2")
dump=$(realpath -m "$3")
demo=$(realpath -m "$4")
work=$(realpath -m "$5")
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../scripts/wine-run

fail() { echo "FAILED: $*" >&2; exit 1; }

# One Wine prefix of its own, for the packer, the folder setup and the signed one in turn.
export ORVANTA_WINEPREFIX=$work/wineprefix
windows_path() { echo "Z:${1//\//\\}"; }

rm -rf "$work"
mkdir -p "$work/product"
# The setup folder as the author has it, without any executable of ours in it.
cp -R "$demo"/. "$work/product"/
rm -f "$work/product/orvanta" "$work/product/orvanta.exe"

"$wine_run" "$packer" --stub "$(windows_path "$executable")" \
  -o "$(windows_path "$work/setup.exe")" "$(windows_path "$work/product")" >"$work/pack.out" 2>&1 ||
  { cat "$work/pack.out"; fail "packing"; }
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Orvanta Test Publisher" \
  -keyout "$work/publisher.key" -out "$work/publisher.crt" 2>/dev/null
osslsigncode sign -certs "$work/publisher.crt" -key "$work/publisher.key" -n "Orvanta Demo" \
  -in "$work/setup.exe" -out "$work/signed.exe" >"$work/sign.out" 2>&1 ||
  { cat "$work/sign.out"; fail "signing"; }
osslsigncode verify -CAfile "$work/publisher.crt" "$work/signed.exe" >"$work/verify.out" 2>&1 ||
  { cat "$work/verify.out"; fail "the signature does not verify"; }
[ "$(stat -c %s "$work/signed.exe")" -gt "$(stat -c %s "$work/setup.exe")" ] ||
  fail "the signature was not appended"

# Under Wine the registered owner is empty: the user information page needs a name.
printf 'wait page 3\nset Edit1 Ann\nset Edit2 Example\n' >"$work/install.responses"
copy=$ORVANTA_WINEPREFIX/drive_c/windows/Orvanta.exe
install_and_dump() {  # <setup executable> <outcome file>
  local setup=$1 outcome=$2
  (cd "$(dirname "$setup")" &&
    ORVANTA_UI=headless ORVANTA_RESPONSES="$(windows_path "$work/install.responses")" \
      "$wine_run" "$setup" >"$outcome.transcript") || fail "installing with $setup"
  "$wine_run" "$dump" 'C:\Program Files\Orvanta Demo\' <"$here/../outcome/demo.outcome" |
    tr -d '\r' >"$outcome"
  # The uninstaller copy as the installation left it: the uninstall of the only product takes it.
  cp "$copy" "$outcome.uninstaller" || fail "no uninstaller copy after $setup"
  local uninstall='C:\Program Files\Orvanta Demo\uninst.dat'
  ORVANTA_UI=headless "$wine_run" "$setup" -uninstall "$uninstall" >"$outcome.uninstall" ||
    fail "uninstalling after $setup"
  [ ! -e "$copy" ] || fail "the uninstaller copy stayed after the last product went"
}

mkdir -p "$work/folder"
cp -R "$demo"/. "$work/folder"/
cp "$executable" "$work/folder/orvanta.exe"
install_and_dump "$work/folder/orvanta.exe" "$work/folder.outcome"
mkdir -p "$work/download"
cp "$work/signed.exe" "$work/download/setup.exe"
install_and_dump "$work/download/setup.exe" "$work/signed.outcome"
# The first line names the script each setup read, beside each: the rest must read the same.
tr -d '\r' <"$work/folder.outcome.transcript" | sed 1d >"$work/folder.transcript"
tr -d '\r' <"$work/signed.outcome.transcript" | sed 1d >"$work/signed.transcript"
head -n 1 "$work/signed.outcome.transcript" | grep -q '^script.*download\\install\.dat' ||
  fail "the signed setup's transcript does not name its script first"
diff -u "$work/folder.transcript" "$work/signed.transcript" || fail "the transcripts differ"
diff -u "$work/folder.outcome" "$work/signed.outcome" || fail "the outcomes differ"

# The uninstaller copy of the signed setup is its stub: as long as the executable it was packed
# behind, and the signed file's first bytes.
copy=$work/signed.outcome.uninstaller
stub_length=$(stat -c %s "$executable")
[ "$(stat -c %s "$copy")" -eq "$stub_length" ] || fail "the uninstaller copy is not the stub alone"
cmp -n "$stub_length" "$copy" "$work/signed.exe" || fail "the uninstaller copy is not the stub"
WINEPREFIX=$ORVANTA_WINEPREFIX wineserver -w
rm -rf "$work/wineprefix"
echo passed
