# The demo's life under one Wine session, written down so two runs can be compared: the same job
# runs in the i686 guest with the shipped 32-bit build and on the host's x86-64 Wine with the
# x86-64 build (run by shipped_exe_test.sh). POSIX sh, for the guest's /bin/sh.
#
#   demo_job.sh <setup folder> <outcome_dump.exe> <orvanta-check.exe> <orvanta-pack.exe>
#               <results folder>
#
# The setup folder holds the demo with its orvanta.exe, as it ships. For each step NAME the results
# folder gets NAME.out, NAME.err and NAME.rc (see steps.sh). The job fails only when it cannot go on.
setup=$1 dump=$2 check=$3 pack=$4 out=$5
here=$(cd "$(dirname "$0")" && pwd)
key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta Demo'
. "$here/steps.sh"

# The install (with the answers of demo.responses) and the quiet uninstall of its entry, as the
# system's list of programs starts it: its quiet command, split into words as Windows would
# (double quotes group), which sh does alike for such a plain line. PREFIX names the steps.
install_and_uninstall() {  # PREFIX PROGRAM ARGUMENTS...
  prefix=$1; shift
  step "${prefix}install" env ORVANTA_UI=headless ORVANTA_RESPONSES="$(windows_path "$here/demo.responses")" \
    wine "$@"
  step "${prefix}entry" wine reg query "$key"
  step "${prefix}path" wine reg query 'HKLM\SOFTWARE\Orvanta Demo' /v Path
  folder=$(reg_value Path "$out/${prefix}path.out")
  step "${prefix}outcome" wine "$dump" "$folder" <"$here/../outcome/demo.outcome"
  quiet=$(reg_value QuietUninstallString "$out/${prefix}entry.out")
  case $quiet in
    *'$'* | *'`'* | *'\"'* | '') echo "no usable QuietUninstallString: '$quiet'"; exit 1;;
  esac
  (cd / && eval "set -- $quiet" && step "${prefix}uninstall" wine "$@")
  step "${prefix}entry-after" wine reg query "$key"
  step "${prefix}outcome-after" wine "$dump" "$folder" <"$here/../outcome/demo.outcome"
}

cd "$setup" || exit 1
install_and_uninstall "" orvanta.exe -install install.dat

# The same demo packed into one file by the packer of the same build (behind the orvanta.exe of
# its build, which it finds itself), and that file started without arguments from a folder of
# its own beside the setup folder (the same path under both widths, so the transcripts compare),
# where nothing of the setup folder lies beside it.
packed=$(dirname "$setup")/packed-setup
rm -rf "$packed" && mkdir -p "$packed" || exit 1
step pack wine "$pack" -o "$(windows_path "$packed/demo-setup.exe")" "$(windows_path "$setup")"
cd "$packed" || exit 1
install_and_uninstall packed- demo-setup.exe

# Without arguments and without a script beside it: the usage message.
mkdir -p "$out/bare" && cp "$setup/orvanta.exe" "$out/bare/" && cd "$out/bare" || exit 1
step usage env ORVANTA_UI=headless wine orvanta.exe

cd "$setup" || exit 1
step check wine "$check" install.dat
