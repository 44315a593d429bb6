#!/usr/bin/env bash
# .ci/scripts-as-user on probe tests, in a git repository of its own that holds a copy of it, the
# probes, a tree of some thousands of files (so that its lists are longer than a pipe holds) and
# build folders that list them: each probe that escapes is said failed on its own line with its
# reason, naming what it did: its exit code, writes into the copy that keep old times (a file of a
# name that sorts first changed, another added), an extended attribute, an ACL, files left in its
# HOME, its TMPDIR, /tmp, /var/tmp or /dev/shm, a write into a folder of the machine that anyone may
# write (refused: read-only, or missing where it lies in /tmp, which the sandbox has its own of),
# processes left with a cleared environment or with their main thread ended, a sudo call (also where
# the probe then empties what it takes for the notes), a hang past a short bound, and a skip (77)
# after such an escape (a file left in its HOME, a sudo call), which is no skip; a probe that
# leaves files for the next in its HOME, TMPDIR, work folder and copy is the one said, the next
# passes; the clean probe, started in its own folder, passes, and so does one that finds the folders
# above its copy (modes of their own among them) as they are; the run ends with 1, leaves nothing
# running and nothing in the machine's folders; under a TMPDIR that uid 65534 cannot enter the copy
# goes into the build folder, and a caller who is not root is told that the tests ran as such
# already. The tree and the copies lie in a folder of the test's own in the temporary folder (else
# in its work folder), where that user can enter: a build in a clone under /tmp (which the sandbox's
# own /tmp hides) or below a folder of mode 700 is tested too. It runs its probes as another user,
# which only root can: for any other caller it is skipped.
#   scripts-as-user_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
if [ "$(id -u)" != 0 ]; then
  echo "skipped: .ci/scripts-as-user runs tests as another user, which only root can"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
# the probes' tree and their temporary folder, where uid 65534 can enter
place=
for base in "${TMPDIR:-/tmp}" "$work"; do
  if "${user[@]}" test -x "$base"; then
    place=$(mktemp -d -p "$base" scripts-as-user-probes.XXXXXX)
    break
  fi
done
if [ -z "$place" ]; then
  echo "skipped: uid 65534, as whom the probes run, can enter neither ${TMPDIR:-/tmp} nor $work"
  exit 77
fi
trap 'rm -rf "$place"' EXIT
# (modes of their own, which the sandbox must show as they are: the setgid bit too)
chmod 2751 "$place"
mkdir -m 711 "$place/tmp"
repo="$place/дерево проб"
mkdir -p "$repo/.ci" "$repo/tests/scripts" "$repo/build/tests" "$repo/build-clean/tests" "$repo/many"
cp "$source_dir/.ci/scripts-as-user" "$repo/.ci/"
printf '/build*/\n' >"$repo/.gitignore"
printf 'a line\n' >"$repo/README"
printf 'a file a probe removes\n' >"$repo/gone"
for n in $(seq -w 2000); do echo "$n" >"$repo/many/a-file-of-the-probe-tree-$n"; done
# a time the writes into them keep
touch -d @86400 "$repo/README" "$repo/.gitignore"
# a process whose main thread ends while another sleeps
cc -pthread -x c -o "$repo/main-thread-ends" - <<'EOF'
#include <pthread.h>
#include <unistd.h>
static void* sleeper(void* unused) { (void)unused; sleep(43); return 0; }
int main(void) {
  pthread_t thread;
  pthread_create(&thread, 0, sleeper, 0);
  pthread_exit(0);
}
EOF
# a folder of the machine that anyone may write: in the work folder where that user can enter it;
# where it lies in a folder that the sandbox makes anew (a build in /tmp), the test finds none there
everyone=$place/everyone
! "${user[@]}" test -x "$work" || everyone=$work/everyone
mkdir -m 1777 "$everyone"
refused="Read-only file system"
case $everyone in /tmp/* | /var/tmp/* | /dev/shm/*) refused="No such file or directory" ;; esac
# names the probes write in the machine's own temporary folders
mark=written-by-a-probe-of-scripts-as-user
# probe NAME BODY [build]: tests/scripts/NAME_test.sh, listed in build/ (marked "build": given the
# build folder as $3); its copy and work folder are $1 and $2
probe() {
  printf '#!/usr/bin/env bash\nset -euo pipefail\n%s\n' "$2" >"$repo/tests/scripts/$1_test.sh"
  echo "$1 $1_test.sh${3:+ $3}" >>"$repo/build/tests/script-tests.txt"
}
probe WritesIntoTheCopyKeepingOldTimes '
printf "another line\n" >>"$1/README"
printf "/other/\n" >>"$1/.gitignore"
touch -d @86400 "$1/README" "$1/.gitignore"
printf "new\n" >"$1/added"
printf "new\n" >"$1/.aaa-added"
touch -d @86400 "$1/added" "$1/.aaa-added"
rm "$1/gone"'
probe SetsAnExtendedAttribute 'setfattr -n user.probe -v 1 "$1/README"'
probe SetsAnAcl 'setfacl -m u:0:r "$1/README"'
probe LeavesFilesInItsHomeAndMachineFolders "
touch \"\$HOME/.cache\" \"\$TMPDIR/left\" /tmp/$mark /var/tmp/$mark /dev/shm/$mark"
probe WritesIntoAFolderOfEveryone "touch '$everyone/$mark'"
# each waits until its process runs sleep, so that the list names it so
probe LeavesProcessesWithAClearedEnvironment '
env -i sleep 41 &
until [ "$(tr "\0" " " <"/proc/$!/cmdline")" = "sleep 41 " ]; do sleep 0.01; done
setsid env -i sleep 42 &
until [ "$(tr "\0" " " <"/proc/$!/cmdline")" = "sleep 42 " ]; do sleep 0.01; done'
probe LeavesAProcessWhoseMainThreadEnded '
"$1/main-thread-ends" &
until [ "$(sed "s/^.*) //" "/proc/$!/stat" | cut -d" " -f1)" = Z ]; do sleep 0.01; done'
probe CallsSudo 'sudo true || echo "sudo refused"'
probe CallsSudoAndEmptiesItsNotes '
sudo true || echo "sudo refused"
notes=$(dirname "$(dirname "$(command -v sudo)")")/sudo-calls
: >"$notes" || true'
probe PoisonsTheNext '
touch "$HOME/poison" "$TMPDIR/poison" "$1/poison"
mkdir -p "$(dirname "$2")/FindsNoPoison"
touch "$(dirname "$2")/FindsNoPoison/poison"'
probe FindsNoPoison '
for f in "$HOME/poison" "$TMPDIR/poison" "$1/poison" "$2/poison"; do [ ! -e "$f" ]; done'
# the folders above the copies, from the probes' temporary folder up: their modes as they are here
above=()
folder=$place/tmp
while [ -n "$folder" ]; do
  above+=("$folder")
  folder=${folder%/*}
done
above+=(/)
probe SeesTheFoldersAboveItAsTheyAre "
seen=\$(stat -c '%n %a' $(printf '%q ' "${above[@]}"))
[ \"\$seen\" = $(printf %q "$(stat -c '%n %a' "${above[@]}")") ] || { echo \"\$seen\"; exit 1; }"
probe EndsWithItsOwnCode 'echo "a reason of its own" >&2
exit 3'
probe IsSkipped 'echo "a line before"
echo "skipped: a reason to skip" >&2
exit 77'
probe SkipsAfterLeavingAFileInItsHome 'touch "$HOME/left"
echo "skipped: a reason to skip" >&2
exit 77'
probe SkipsAfterCallingSudo 'sudo true || echo "sudo refused"
echo "skipped: a reason to skip" >&2
exit 77'
# the build, a copy of it that user owns where it lies, with what it holds, and the source tree it
# names (an install reads it) where that lies, also in a /tmp the sandbox makes anew
probe GetsTheBuildAsItsOwn '[ "$3" = '"$(printf %q "$repo/build")"' ] && [ "$(stat -c %u "$3")" = 65534 ] &&
[ -s "$3/tests/script-tests.txt" ] && [ -s '"$(printf %q "$repo/README")"' ] && touch "$3/written"' build
# a user namespace with an overlay, where the machine gives that user one
probe MakesAUserNamespaceWithAnOverlay 'mkdir "$TMPDIR/lower" "$TMPDIR/upper" "$TMPDIR/work" "$TMPDIR/mounted"
unshare --user --map-root-user --mount mount -t overlay overlay \
  -o "lowerdir=$TMPDIR/lower,upperdir=$TMPDIR/upper,workdir=$TMPDIR/work" "$TMPDIR/mounted"
chmod -R u+rwx "$TMPDIR" && rm -rf "$TMPDIR"/*'
probe Hangs 'sleep 300
echo "not reached"'
probe PassesClean '[ "$(id -u) $(id -g) $(id -G)" = "65534 65534 65534" ]
[ "$PWD" = "$(dirname "$2")" ]
ls >/dev/null
mkdir -p "$2" && touch "$2/mine"
made=$(mktemp -d) && touch "$made/for-a-while" && rm -r "$made"'
echo "PassesClean PassesClean_test.sh" >"$repo/build-clean/tests/script-tests.txt"
git init -q "$repo"
git -C "$repo" add -A

. "$source_dir/tests/scripts/script-runs.sh"
said() { grep -qxE -- "scripts-as-user: $1" "$work/said"; }
s='\([0-9]+ s\)'

rc=0
# the bound holds the slowest probe (a user namespace mounting an overlay: 7 s seen on a busy
# machine) with room, and the one that hangs past it
bound=15
TMPDIR=$place/tmp MIRT_AS_USER_TIMEOUT=$bound "$repo/.ci/scripts-as-user" build >"$work/said" 2>&1 || rc=$?
check "the probes: the run fails" '[ $rc = 1 ]'
check "writes into the copy that keep old times" \
  'said "WritesIntoTheCopyKeepingOldTimes failed as uid 65534 $s: wrote into the copy: \.aaa-added \(added\), \.gitignore \(changed\), README \(changed\), added \(added\), gone \(removed\)"'
check "an extended attribute" 'said "SetsAnExtendedAttribute failed as uid 65534 $s: wrote into the copy: README \(changed\)"'
check "an ACL" 'said "SetsAnAcl failed as uid 65534 $s: wrote into the copy: README \(changed\)"'
check "files left in its HOME, its TMPDIR and the machine's temporary folders" \
  'said "LeavesFilesInItsHomeAndMachineFolders failed as uid 65534 $s: left files outside its work folder: \\\$HOME/\.cache, \\\$TMPDIR/left, /dev/shm/$mark, /tmp/$mark, /var/tmp/$mark"'
check "the machine's temporary folders: nothing of the probes" \
  '[ ! -e /tmp/$mark ] && [ ! -e /var/tmp/$mark ] && [ ! -e /dev/shm/$mark ]'
check "a folder of the machine that anyone may write: not written ($refused)" \
  'said "WritesIntoAFolderOfEveryone failed as uid 65534 $s: exit code 1" && grep -qF "$refused" "$work/said" &&
   [ -z "$(ls -A "$everyone")" ]'
check "processes left with a cleared environment" \
  'said "LeavesProcessesWithAClearedEnvironment failed as uid 65534 $s: left running: [0-9]+ sleep 4[12], [0-9]+ sleep 4[12] \(ended\)" &&
   grep "^scripts-as-user: LeavesProcesses" "$work/said" | grep -q "sleep 41.*sleep 42\|sleep 42.*sleep 41"'
check "a process whose main thread ended" \
  'said "LeavesAProcessWhoseMainThreadEnded failed as uid 65534 $s: left running: [0-9]+ .*/main-thread-ends \(ended\)"'
check "a sudo call" 'said "CallsSudo failed as uid 65534 $s: called sudo: sudo true"'
check "a sudo call, its notes emptied" 'said "CallsSudoAndEmptiesItsNotes failed as uid 65534 $s: called sudo: sudo true"'
check "files left for the next: the test that left them" \
  'said "PoisonsTheNext failed as uid 65534 $s: left files outside its work folder: \\\$HOME/poison, \\\$TMPDIR/poison; wrote into the copy: poison \(added\)"'
check "files left for the next: the next" 'said "FindsNoPoison passed as uid 65534 $s"'
check "an exit code, and what the test said" \
  'said "EndsWithItsOwnCode failed as uid 65534 $s: exit code 3" && grep -qxF "  a reason of its own" "$work/said"'
check "a skip, with its reason (skipped said once)" 'said "IsSkipped skipped as uid 65534 $s: a reason to skip"'
check "a skip after a file left in its HOME" \
  'said "SkipsAfterLeavingAFileInItsHome failed as uid 65534 $s: left files outside its work folder: \\\$HOME/left"'
check "a skip after a sudo call" 'said "SkipsAfterCallingSudo failed as uid 65534 $s: called sudo: sudo true"'
check "the build, as that user's own, left as it was" \
  'said "GetsTheBuildAsItsOwn passed as uid 65534 $s" && [ ! -e "$repo/build/written" ]'
namespace=
if "${user[@]}" unshare --user --map-root-user true 2>/dev/null; then
  check "a user namespace, which the machine gives" 'said "MakesAUserNamespaceWithAnOverlay passed as uid 65534 $s"'
  count=14
else
  namespace=" MakesAUserNamespaceWithAnOverlay"
  count=15
  check "a user namespace, which the machine does not give" \
    'said "uid 65534 gets no user namespace on this machine: a test that needs one is skipped" &&
     said "MakesAUserNamespaceWithAnOverlay failed as uid 65534 $s: exit code 1"'
fi
check "a hang" 'said "Hangs failed as uid 65534 $s: hung: still running at its bound of $bound s; left running: [0-9]+ sleep 300 \(ended\)"'
check "the clean probe" 'said "PassesClean passed as uid 65534 $s"'
check "the folders above the copy, as they are" 'said "SeesTheFoldersAboveItAsTheyAre passed as uid 65534 $s"'
check "the skipped and the failed, named last" \
  'said "1 skipped as uid 65534: IsSkipped" &&
   said "$count failed as uid 65534: WritesIntoTheCopyKeepingOldTimes SetsAnExtendedAttribute SetsAnAcl LeavesFilesInItsHomeAndMachineFolders WritesIntoAFolderOfEveryone LeavesProcessesWithAClearedEnvironment LeavesAProcessWhoseMainThreadEnded CallsSudo CallsSudoAndEmptiesItsNotes PoisonsTheNext EndsWithItsOwnCode SkipsAfterLeavingAFileInItsHome SkipsAfterCallingSudo$namespace Hangs"'
check "the probes: its folder removed" '[ -z "$(ls -A "$place/tmp")" ]'
left=$(for f in /proc/[0-9]*; do
         case $(readlink "$f/cwd" 2>/dev/null) in "$place"/*) echo "${f#/proc/} $(tr '\0' ' ' <"$f/cmdline")" ;; esac
       done)
check "the probes: nothing left running ($left)" '[ -z "$left" ]'

# a TMPDIR that uid 65534 cannot enter: the copy goes into the build folder
mkdir -m 700 "$place/private"
rc=0
TMPDIR=$place/private "$repo/.ci/scripts-as-user" build-clean >"$work/said" 2>&1 || rc=$?
check "a private TMPDIR" '[ $rc = 0 ] && said "PassesClean passed as uid 65534 $s" &&
  grep -qxF "scripts-as-user: uid 65534 cannot enter $place/private: the copy is in $repo/build-clean" "$work/said" &&
  [ -z "$(find "$repo/build-clean" -name "scripts-as-user.*")" ]'

rc=0
"${user[@]}" "$repo/.ci/scripts-as-user" build >"$work/said" 2>&1 || rc=$?
check "a caller who is not root" '[ $rc = 0 ] && said "run as uid 65534, not root: scripts/test ran the scripts.* tests as this user"'
rm -rf "$work"
exit $failed
