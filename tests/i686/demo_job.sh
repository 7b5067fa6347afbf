# The demo's life under one Wine session, written down so two runs can be compared: the same job
# runs in the i686 guest with the shipped 32-bit build and on the host's x86-64 Wine with the
# x86-64 build (run by shipped_exe_test.sh). POSIX sh, for the guest's /bin/sh.
#
#   demo_job.sh <setup folder> <outcome_dump.exe> <orvanta-check.exe> <results folder>
#
# The setup folder holds the demo with its orvanta.exe, as it ships. For each step NAME the results
# folder gets NAME.out, NAME.err and NAME.rc (see steps.sh). The job fails only when it cannot go on.
setup=$1 dump=$2 check=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta Demo'
. "$here/steps.sh"

cd "$setup" || exit 1
step install env ORVANTA_UI=headless ORVANTA_RESPONSES="$(windows_path "$here/demo.responses")" \
  wine orvanta.exe -install install.dat
step entry wine reg query "$key"
step path wine reg query 'HKLM\SOFTWARE\Orvanta Demo' /v Path
folder=$(reg_value Path "$out/path.out")
step outcome wine "$dump" "$folder" <"$here/../outcome/demo.outcome"

# The uninstall as the system's list of programs starts it: its quiet command, split into words
# as Windows would (double quotes group), which sh does alike for such a plain line.
quiet=$(reg_value QuietUninstallString "$out/entry.out")
case $quiet in
  *'$'* | *'`'* | *'\"'* | '') echo "no usable QuietUninstallString: '$quiet'"; exit 1;;
esac
cd / || exit 1
eval "set -- $quiet"
step uninstall wine "$@"
step entry-after wine reg query "$key"
step outcome-after wine "$dump" "$folder" <"$here/../outcome/demo.outcome"

# Without arguments and without a script beside it: the usage message.
mkdir -p "$out/bare" && cp "$setup/orvanta.exe" "$out/bare/" && cd "$out/bare" || exit 1
step usage env ORVANTA_UI=headless wine orvanta.exe

cd "$setup" || exit 1
step check wine "$check" install.dat
