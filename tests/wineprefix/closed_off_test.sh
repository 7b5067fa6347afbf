#!/usr/bin/env bash
# The Wine prefix that the Windows tests run in is closed off from the host: every folder of a
# user's profile is a folder of the prefix, never a link out of it (Wine links Desktop, Documents
# and the like to the host's home), and no shortcut is mirrored into the host's menus.
#
#   closed_off_test.sh <wine-run>
set -euo pipefail
wine_run=$1
"$wine_run" cmd /c exit  # makes the prefix when it is not there yet
prefix=${ORVANTA_WINEPREFIX:-$(cd "$(dirname "$wine_run")/.." && pwd)/build/wineprefix}
status=0
for folder in "$prefix"/drive_c/users/*/*; do
  if [ -L "$folder" ]; then
    echo "FAILED: $folder links to $(readlink "$folder")" >&2
    status=1
  fi
done
if ! grep -q '^"winemenubuilder.exe"=""' "$prefix/user.reg"; then
  echo "FAILED: winemenubuilder is not switched off in $prefix" >&2
  status=1
fi
exit $status
