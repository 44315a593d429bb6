#!/usr/bin/env bash
# .ci/scripts-as-user on probe tests, in a git repository of its own that holds a copy of it, the
# probes and build folders that list them: each probe that escapes is said failed on its own line
# with its reason (its exit code, a write into the copy that keeps old times, processes left with a
# cleared environment, a sudo call, a hang past a short bound), the clean probe passes, the run ends
# with 1 and leaves nothing running; under a TMPDIR that uid 65534 cannot enter the copy goes into
# the build folder, and a caller who is not root is told that the tests ran as such already. It
# runs its probes as another user, which only root can: for any other caller it is skipped.
#   scripts-as-user_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
if [ "$(id -u)" != 0 ]; then
  echo "skipped: .ci/scripts-as-user runs tests as another user, which only root can"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/tmp"
user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
if ! "${user[@]}" test -x "$work"; then
  echo "skipped: uid 65534, as whom the probes run, cannot enter $work"
  exit 77
fi
repo="$work/дерево проб"
mkdir -p "$repo/.ci" "$repo/tests/scripts" "$repo/build/tests" "$repo/build-clean/tests"
cp "$source_dir/.ci/scripts-as-user" "$repo/.ci/"
printf '/build*/\n' >"$repo/.gitignore"
printf 'a line\n' >"$repo/README"
printf 'a file a probe removes\n' >"$repo/gone"
# a time the write into it keeps
touch -d @86400 "$repo/README"
# probe NAME BODY: tests/scripts/NAME_test.sh, listed in build/; its copy and work folder are $1 and $2
probe() {
  printf '#!/usr/bin/env bash\nset -euo pipefail\n%s\n' "$2" >"$repo/tests/scripts/$1_test.sh"
  echo "$1 $1_test.sh" >>"$repo/build/tests/script-tests.txt"
}
probe WritesIntoTheCopyKeepingOldTimes '
printf "another line\n" >>"$1/README"
touch -d @86400 "$1/README"
printf "new\n" >"$1/added"
touch -d @86400 "$1/added"
rm "$1/gone"'
# each waits until its process runs sleep, so that the list names it so
probe LeavesProcessesWithAClearedEnvironment '
env -i sleep 41 &
until [ "$(tr "\0" " " <"/proc/$!/cmdline")" = "sleep 41 " ]; do sleep 0.01; done
setsid env -i sleep 42 &
until [ "$(tr "\0" " " <"/proc/$!/cmdline")" = "sleep 42 " ]; do sleep 0.01; done'
probe CallsSudo 'sudo true || echo "sudo refused"'
probe EndsWithItsOwnCode 'echo "a reason of its own" >&2
exit 3'
probe Hangs 'sleep 300
echo "not reached"'
probe PassesClean '[ "$(id -u) $(id -g) $(id -G)" = "65534 65534 65534" ]
mkdir -p "$2" && touch "$2/mine" "$TMPDIR/mine" "$HOME/mine"'
echo "PassesClean PassesClean_test.sh" >"$repo/build-clean/tests/script-tests.txt"
git init -q "$repo"
git -C "$repo" add -A

. "$source_dir/tests/scripts/script-runs.sh"
said() { grep -qxE -- "scripts-as-user: $1" "$work/said"; }
s='\([0-9]+ s\)'

rc=0
TMPDIR=$work/tmp MIRT_AS_USER_TIMEOUT=2 "$repo/.ci/scripts-as-user" build >"$work/said" 2>&1 || rc=$?
check "the probes: the run fails" '[ $rc = 1 ]'
check "a write that keeps old times" \
  'said "WritesIntoTheCopyKeepingOldTimes failed as uid 65534 $s: wrote into the copy: README \(changed\), added \(added\), gone \(removed\)"'
check "processes left with a cleared environment" \
  'said "LeavesProcessesWithAClearedEnvironment failed as uid 65534 $s: left running: [0-9]+ sleep 4[12], [0-9]+ sleep 4[12] \(ended\)" &&
   grep "^scripts-as-user: LeavesProcesses" "$work/said" | grep -q "sleep 41.*sleep 42\|sleep 42.*sleep 41"'
check "a sudo call" 'said "CallsSudo failed as uid 65534 $s: called sudo: sudo true"'
check "an exit code, and what the test said" \
  'said "EndsWithItsOwnCode failed as uid 65534 $s: exit code 3" && grep -qxF "  a reason of its own" "$work/said"'
check "a hang" 'said "Hangs failed as uid 65534 $s: hung: still running at its bound of 2 s; left running: [0-9]+ sleep 300 \(ended\)"'
check "the clean probe" 'said "PassesClean passed as uid 65534 $s"'
check "the failed, named last" \
  'said "5 failed as uid 65534: WritesIntoTheCopyKeepingOldTimes LeavesProcessesWithAClearedEnvironment CallsSudo EndsWithItsOwnCode Hangs"'
check "the probes: its folder removed" '[ -z "$(ls -A "$work/tmp")" ]'
left=$(for f in /proc/[0-9]*; do
         case $(readlink "$f/cwd" 2>/dev/null) in "$repo"|"$repo"/*) echo "${f#/proc/} $(tr '\0' ' ' <"$f/cmdline")" ;; esac
       done)
check "the probes: nothing left running ($left)" '[ -z "$left" ]'

# a TMPDIR that uid 65534 cannot enter: the copy goes into the build folder
mkdir -m 700 "$work/private"
rc=0
TMPDIR=$work/private "$repo/.ci/scripts-as-user" build-clean >"$work/said" 2>&1 || rc=$?
check "a private TMPDIR" '[ $rc = 0 ] && said "PassesClean passed as uid 65534 $s" &&
  grep -qxF "scripts-as-user: uid 65534 cannot enter $work/private: the copy is in $repo/build-clean" "$work/said" &&
  [ -z "$(find "$repo/build-clean" -name "scripts-as-user.*")" ]'

rc=0
"${user[@]}" "$repo/.ci/scripts-as-user" build >"$work/said" 2>&1 || rc=$?
check "a caller who is not root" '[ $rc = 0 ] && said "run as uid 65534, not root: scripts/test ran the scripts.* tests as this user"'
rm -rf "$work"
exit $failed
