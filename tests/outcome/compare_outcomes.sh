#!/usr/bin/env bash
# Compares what the demo installation left through the Linux window with what it left through the
# Windows window under Wine (both printed by outcome_dump).
#
#   compare_outcomes.sh <outcome of the Linux window> <outcome of the Windows window>
set -euo pipefail
for outcome in "$@"; do
  [ -s "$outcome" ] || { echo "no outcome at $outcome: run that window test first"; exit 1; }
done
diff -u --label "Linux window" --label "Windows window (Wine)" "$1" "$2"
echo "the same outcome through both windows"
