#!/usr/bin/env bash
# The scripts that need a configured build (scripts/test, scripts/package, bench/run in build/,
# scripts/test-windows in build-windows/), in a copy of the scripts with every command that does
# work stood in for (noting each call, failing): before a set-up each says so in one line of its own
# ("run ./scripts/setup first", scripts/test-windows "./scripts/build-windows"), runs nothing and
# makes no folder; those that build wait while another run holds the folder's lock (build/setup.lock;
# build-windows.lock where scripts/build-windows made the folder), saying so and running nothing
# until it is let go; scripts/package run by a script that holds the lock (scripts/build-windows)
# goes on at once. scripts/test hands its build and its tests one temporary folder of their own
# (TMPDIR: made in the caller's, private, 711 for root, whose tests open folders of theirs to
# another user), removed at its end, whether the caller's is given absolute, relative or through a
# link (the folder's made in it resolved); a TMPDIR that names no folder is said at once. After
# CTest, scripts/test says each test it skipped with its reason, keeping CTest's exit code; the
# options after the tree pick the tests CTest runs.
#   configured_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом, 'кавычкой' и \$HOME"
mkdir -p "$root/scripts" "$root/bench" "$work/bin"
cp "$source_dir"/scripts/{test,package,test-windows,jobs.sh,utf8-locale.sh,build-run.sh,notices.sh,lintian.sh,debian-source.sh} \
  "$root/scripts/"
cp "$source_dir/bench/run" "$root/bench/"
printf '#!/bin/sh\necho "build-xerces" >>"$STATE/calls"\nexit 1\n' >"$root/scripts/build-xerces"
for command in apt-get apt-cache dpkg-query sudo cmake ctest cpack fakeroot ninja wine wine64 wineserver taskset; do
  printf '#!/bin/sh\necho "%s $*" >>"$STATE/calls"\nexit 1\n' "$command" >"$work/bin/$command"
done
chmod +x "$work/bin/"* "$root/scripts/build-xerces"
export PATH="$work/bin:$PATH" STATE=$work MIRT_LOG_DIR=$work/logs
unset BUILD_DIR

script=""
. "$source_dir/tests/scripts/script-runs.sh"

# before a set-up: SCRIPT FOLDER SET-UP
while read -r name folder setup; do
  script=$root/$name
  rm -rf "$work/calls" "$root/build" "$root/build-windows"
  run
  check "$name before a set-up" '[ $rc != 0 ] && [ "$(cat "$work/said")" = "${name#scripts/}: $folder is not configured: run $setup first" ]'
  check "$name before a set-up: nothing run, nothing made" '[ ! -e "$work/calls" ] && [ ! -e "$root/$folder" ]'
done <<'EOF'
scripts/test build ./scripts/setup
scripts/package build ./scripts/setup
bench/run build ./scripts/setup
scripts/test-windows build-windows ./scripts/build-windows
EOF

# the lock held by another run: SCRIPT FOLDER LOCK (scripts/package of build-windows/ through a
# stand-in that names the folder)
printf '#!/bin/sh\nexec "$ROOT/scripts/package" "$ROOT/build-windows"\n' >"$root/scripts/package-windows"
chmod +x "$root/scripts/package-windows"
export ROOT=$root
while read -r name folder lock; do
  script=$root/$name
  rm -rf "$work/calls" "$root/build" "$root/build-windows"
  mkdir -p "$root/$folder"
  touch "$root/$folder/CMakeCache.txt" "$root/$folder/$lock"
  exec 8>>"$root/$folder/$lock"
  flock 8
  start
  await "$work/said" "another run is under way"
  check "$name while another run holds $folder/$lock: it waits, running nothing" '[ ! -e "$work/calls" ] && runs $started'
  exec 8>&-
  await_end $started
  check "$name once the lock is let go: it goes on" '[ -s "$work/calls" ]'
done <<'EOF'
scripts/test build setup.lock
scripts/package build setup.lock
bench/run build setup.lock
scripts/package-windows build-windows build-windows.lock
EOF

# scripts/package run by a script that holds the lock of build-windows/ (its descriptor 9)
rm -f "$work/calls"
( flock 9 && "$root/scripts/package" "$root/build-windows"; exit $? ) 9>>"$root/build-windows/build-windows.lock" \
  >"$work/said" 2>&1 8>&- &
await_end $!
check "scripts/package run by a holder of the lock: it goes on at once" '! grep -qF "another run" "$work/said" && grep -q "^cmake --build" "$work/calls"'

# scripts/test's temporary folder, as its build and its tests find it (stand-ins that do nothing),
# under the caller's TMPDIR as given (run from $work): absolute, relative, through a link; in the
# folder it names, absolute and its links resolved; a TMPDIR that names no folder (nothing, a file,
# a link to a file) said at once in the script's own line, nothing run
mkdir -p "$work/bin-quiet" "$work/caller-tmp"
ln -s caller-tmp "$work/linked-tmp"
touch "$work/a-file"
ln -s a-file "$work/linked-file"
for command in cmake ctest; do
  printf '#!/bin/sh\necho "$TMPDIR $(stat -c %%a "$TMPDIR")" >>"$STATE/temporary"\n' >"$work/bin-quiet/$command"
done
chmod +x "$work/bin-quiet/"*
rm -rf "$root/build"
mkdir -p "$root/build"
touch "$root/build/CMakeCache.txt"
script=$root/scripts/test
mode=700
[ $EUID != 0 ] || mode=711
resolved=$(realpath "$work/caller-tmp")
cd "$work"
for given in "$work/caller-tmp" caller-tmp "$work/linked-tmp" linked-tmp missing a-file "$work/a-file" linked-file; do
  rm -f "$work/temporary"
  PATH="$work/bin-quiet:$PATH" TMPDIR=$given run
  if [[ $given == @(missing|*a-file|linked-file) ]]; then
    from=
    [[ $given == /* ]] || from=" (from $work)"
    check "scripts/test under TMPDIR=$given: said at once, nothing run" \
      '[ $rc = 1 ] && [ "$(cat "$work/said")" = "test: TMPDIR=\"$given\" names no folder$from: make it, or set TMPDIR to one" ] &&
       [ ! -e "$work/temporary" ]'
    continue
  fi
  # (the folder's path may hold blanks: the mode is the last word)
  made=$(sed -n '1s/ [0-7]*$//p' "$work/temporary" 2>/dev/null || true)
  check "scripts/test under TMPDIR=$given: one temporary folder of its own for its build and its tests, in $resolved, removed at its end" \
    '[ $rc = 0 ] && [ "$(sort -u "$work/temporary" | wc -l)" = 1 ] && [ "$(wc -l <"$work/temporary")" = 2 ] &&
     [ "$(dirname "$made")" = "$resolved" ] && grep -qx ".* $mode" "$work/temporary" && [ ! -e "$made" ]'
done
cd - >/dev/null

# scripts/test after the real CTest over tests of its own: each test it skipped said with its reason
# (a GoogleTest case's message, its trace left out and what XML escapes as it was; a script's last
# line, less the "skipped: " or "NAME: skipped: " it begins with; that it said none), none that ran,
# and CTest's exit code kept where a test fails
mkdir -p "$work/bin-ctest" "$work/probes"
printf '#!/bin/sh
' >"$work/bin-ctest/cmake"
chmod +x "$work/bin-ctest/cmake"
printf '%s\n' 'Note: Google Test filter = Disk.IsSkipped' '[ RUN      ] Disk.IsSkipped' \
  '/src/tests/Disk_test.cpp:12: Skipped' 'no disk of its own here: <TMPDIR> & "its" folder' 'are not root'"'"'s' \
  'Google Test trace:' '/src/tests/Disk_test.cpp:10: a row' '' '[  SKIPPED ] Disk.IsSkipped (0 ms)' \
  '[  SKIPPED ] 1 test, listed below:' '[  SKIPPED ] Disk.IsSkipped' >"$work/probes/google-test.txt"
cat >"$root/build/CTestTestfile.cmake" <<EOF
add_test(Disk.IsSkipped "cat" "$work/probes/google-test.txt")
set_tests_properties(Disk.IsSkipped PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(LintianIsSkipped "sh" "-c" "echo a line before; echo 'lintian_test: skipped: lintian is not installed' >&2; exit 77")
set_tests_properties(LintianIsSkipped PROPERTIES SKIP_RETURN_CODE 77)
add_test(SaysItIsSkipped "sh" "-c" "echo 'skipped: no second user here'; exit 77")
set_tests_properties(SaysItIsSkipped PROPERTIES SKIP_RETURN_CODE 77)
add_test(IsSkippedSilently "sh" "-c" "exit 77")
set_tests_properties(IsSkippedSilently PROPERTIES SKIP_RETURN_CODE 77)
add_test(Passes "sh" "-c" "echo skipped: not really")
add_test(Fails "sh" "-c" "echo failing; exit 1")
EOF
PATH="$work/bin-ctest:${PATH#"$work/bin:"}" TMPDIR=$work/caller-tmp run
check "scripts/test: each test CTest skipped, with its reason" \
  '[ $rc = 8 ] && [ "$(grep "^test: " "$work/said")" = "test: Disk.IsSkipped skipped: no disk of its own here: <TMPDIR> & \"its\" folder are not root'"'"'s
test: LintianIsSkipped skipped: lintian is not installed
test: SaysItIsSkipped skipped: no second user here
test: IsSkippedSilently skipped: it said no reason" ]'

# the options after the tree, given or not, go to CTest: those tests alone, each skipped one said; a
# pick of none fails
picked() {
  rc=0
  PATH="$work/bin-ctest:${PATH#"$work/bin:"}" TMPDIR=$work/caller-tmp "$script" "$@" >"$work/said" 2>&1 || rc=$?
}
picked -R '^(Passes|SaysItIsSkipped)$'
check "scripts/test -R: the tests it picks alone" \
  '[ $rc = 0 ] && grep -qF "out of 2" "$work/said" && [ "$(grep "^test: " "$work/said")" = "test: SaysItIsSkipped skipped: no second user here" ]'
picked build -R '^(Fails|IsSkippedSilently)$'
check "scripts/test build -R: the tests it picks in the tree it names" \
  '[ $rc = 8 ] && grep -qF "out of 2" "$work/said" && [ "$(grep "^test: " "$work/said")" = "test: IsSkippedSilently skipped: it said no reason" ]'
picked -R '^NoSuchTest$'
check "scripts/test -R of no test: it fails" '[ $rc != 0 ] && grep -qF "No tests were found" "$work/said"'

left=$(left_running)
check "nothing is left running ($left)" '[ -z "$left" ]'
# shellcheck disable=SC2046
[ -z "$left" ] || kill -KILL $(cut -d' ' -f1 <<<"$left") 2>/dev/null || true
rm -rf "$work"
exit $failed
