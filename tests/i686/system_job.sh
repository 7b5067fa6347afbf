# A script that reaches into the system, where the process's width shows: version-ruled copies
# against the system's own kernel32.dll (the version reader on a real system file, a 32-bit one in
# the i686 guest) and the system's folders as the process sees them. POSIX sh; run by
# shipped_exe_test.sh under both widths like demo_job.sh.
#
#   system_job.sh <setup folder> <results folder>
#
# The setup folder holds orvanta.exe, the demo's demo.exe and system/install.dat.
setup=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/steps.sh"

cd "$setup" || exit 1
step system-install env ORVANTA_UI=headless wine orvanta.exe -install install.dat
step system-values wine reg query 'HKLM\SOFTWARE\Orvanta System Files'

# A Windows path as a path of this system.
unix_path() { wine winepath -u "$1" | tr -d '\r'; }
kernel=$(unix_path "$(reg_value System "$out/system-values.out")kernel32.dll")
copy=$(unix_path "$(reg_value Kernel "$out/system-values.out")")
# The demo's 1.0.0 did not go over the system's newer kernel32.dll, and the system's went over it.
step system-newer-kept cmp -s "$kernel" "$copy"
step system-older-replaced cmp -s "$kernel" "$(dirname "$copy")/demo.exe"
