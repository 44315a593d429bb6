#!/usr/bin/env bash
# scripts/test-shuffled in a copy whose path holds a blank and Cyrillic letters, with cmake and the
# test program stood in for (a run notes itself, starts a child, as a test starts a checker, that
# writes into the run's TMPDIR, and ends as the run's shard says):
# - runs that pass are said with their counts, one that fails with what its test said, and the run
#   fails; nothing is left in the caller's TMPDIR;
# - SIGINT, SIGTERM and SIGHUP while the runs go on end every run with its child (a run that ignores
#   the signal, and its child, killed 30 s later), say so once, leave nothing in the caller's
#   TMPDIR and end the script with 128 + the signal.
#   test-shuffled_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом"
mkdir -p "$root/scripts" "$root/build/tests" "$work/bin" "$work/tmp"
cp "$source_dir"/scripts/{test-shuffled,jobs.sh,build-run.sh,utf8-locale.sh} "$root/scripts/"
touch "$root/build/CMakeCache.txt"
printf '#!/bin/sh\necho "cmake $*" >>"$MIRT_TEST_MARK/calls"\n' >"$work/bin/cmake"
# a run: "pid shard" into $MIRT_TEST_MARK/started once its child runs; held where $MIRT_TEST_MARK/hold
# is there (ignoring the signals, and its child too, in the shard $MIRT_TEST_MARK/deaf names); else
# passes, or fails in the shard $MIRT_TEST_MARK/fail names
cat >"$root/build/tests/mirt_tests" <<'EOF'
#!/usr/bin/env bash
shard=$GTEST_SHARD_INDEX
# (each ends at a signal as a program does: bash would go on where the command it waited for ended
# by itself; its child started with the signals a test's checker has, not SIGINT ignored)
ends='trap "exit 130" INT; trap "exit 143" TERM; trap "exit 129" HUP'
defaults=(--default-signal=INT,TERM,HUP)
if [ "$(cat "$MIRT_TEST_MARK/deaf" 2>/dev/null)" = "$shard" ]; then
  trap '' INT TERM HUP
  defaults=()
else
  eval "$ends"
fi
env "${defaults[@]}" bash -c "$ends"'; while :; do mkdir -p "$TMPDIR/made-$BASHPID"; sleep 0.05; done' &
echo "$$ $shard" >>"$MIRT_TEST_MARK/started"
if [ -e "$MIRT_TEST_MARK/hold" ]; then
  while :; do sleep 0.1; done
fi
kill "$!"
echo "[ RUN      ] Suite.Case$shard"
if [ "$(cat "$MIRT_TEST_MARK/fail" 2>/dev/null)" = "$shard" ]; then
  echo "case$shard.cpp:1: Failure"
  echo "[  FAILED  ] Suite.Case$shard (3 ms)"
  exit 1
fi
echo "[       OK ] Suite.Case$shard (3 ms)"
echo "[==========] 2 tests from 1 test suite ran. (1500 ms total)"
echo "[  PASSED  ] 2 tests."
EOF
chmod +x "$work/bin/cmake" "$root/build/tests/mirt_tests"
export PATH="$work/bin:$PATH" TMPDIR=$work/tmp MIRT_SHUFFLE_SEEDS=7
unset MIRT_JOBS

script=$root/scripts/test-shuffled
. "$source_dir/tests/scripts/script-runs.sh"

# runs that pass, and one that fails
for fail in none 2; do
  rm -f "$work/started" "$work/fail"
  [ $fail = none ] || echo $fail >"$work/fail"
  run
  if [ $fail = none ]; then
    check "runs that pass: the script passes, each said" \
      '[ $rc = 0 ] && [ "$(grep -c "^test-shuffled: seed 7, shard [0-3]: 2 tests passed in 1 s$" "$work/said")" = 4 ]'
  else
    check "a run that fails: the script fails, what its test said shown" \
      '[ $rc = 1 ] && grep -qxF "test-shuffled: seed 7, shard 2 failed; what each test that failed said:" "$work/said" &&
       grep -qxF "  case2.cpp:1: Failure" "$work/said" && [ "$(grep -c " tests passed in " "$work/said")" = 3 ]'
  fi
  check "runs that end ($fail failed): nothing left in TMPDIR" '[ -z "$(ls -A "$work/tmp")" ]'
done
rm -f "$work/fail"

# a signal while the runs go on (the shard that ignores it)
touch "$work/hold"
while read -r signal deaf; do
  rm -f "$work/started"
  [ "$deaf" = none ] && rm -f "$work/deaf" || echo "$deaf" >"$work/deaf"
  start
  tries=0
  until [ "$(wc -l 2>/dev/null <"$work/started" || echo 0)" = 4 ]; do
    tries=$((tries + 1))
    [ $tries -lt 1200 ] || break
    sleep 0.05
  done
  began=$SECONDS
  kill -"$signal" "$started"
  # (the bound of await_end, a minute, is past the 30 s a run that ignores the signal is given)
  await_end "$started"
  took=$((SECONDS - began))
  check "SIG$signal (deaf: $deaf): the script ends with $((128 + $(kill -l "$signal"))), said once" \
    '[ $rc = $((128 + $(kill -l "$signal"))) ] && [ "$(grep -c "stopped by" "$work/said")" = 1 ] &&
     grep -qxF "test-shuffled: stopped by SIG$signal: the runs of the test program end" "$work/said"'
  if [ "$deaf" = none ]; then
    check "SIG$signal: the runs end at once ($took s)" '[ $took -lt 20 ]'
  else
    check "SIG$signal: a run that ignores it is killed 30 s later ($took s)" '[ $took -ge 29 ] && [ $took -lt 50 ]'
  fi
  left=$(left_running)
  check "SIG$signal (deaf: $deaf): no run and no child of one left running (left: $left)" '[ -z "$left" ]'
  [ -z "$left" ] || kill -KILL $(cut -d' ' -f1 <<<"$left") 2>/dev/null || true
  check "SIG$signal (deaf: $deaf): nothing left in TMPDIR" '[ -z "$(ls -A "$work/tmp")" ]'
  rm -rf "${work:?}"/tmp/*
done <<'EOF'
TERM none
INT none
HUP 1
EOF

[ $failed = 0 ] && rm -rf "$work"
exit $failed
