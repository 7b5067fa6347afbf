# The step runner of the jobs here (sourced; POSIX sh). step NAME COMMAND... runs the command and
# writes $out/NAME.out (standard output, CR LF made LF), $out/NAME.err and $out/NAME.rc, and one
# line with its exit code and time.
step() {
  name=$1; shift
  start=$(date +%s%N)
  "$@" >"$out/$name.raw" 2>"$out/$name.err"
  rc=$?
  tr -d '\r' <"$out/$name.raw" >"$out/$name.out" && rm "$out/$name.raw"
  echo "$rc" >"$out/$name.rc"
  echo "$name: exit $rc in $(( ($(date +%s%N) - start) / 1000000 )) ms"
}

# A REG_SZ value out of "reg query" output: value NAME from FILE.
reg_value() { sed -n "s/^ *$1 *REG_SZ *//p" "$2"; }

# A host path as Wine names it, through drive Z:.
windows_path() { echo "Z:$1" | tr / '\\'; }
