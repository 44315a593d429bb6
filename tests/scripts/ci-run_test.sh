#!/usr/bin/env bash
# .ci/run in a copy of it whose path holds a blank and Cyrillic letters, with every stage stood in
# for (each notes when it starts and ends, with the MIRT_JOBS it got, and says a line into its log):
# - every stage of CI runs once, each after those it needs: the set-up before all, the suite's build
#   before the scripts' tests as another user, which copy build/ after the ThreadSanitizer's Xerces-C
#   is written there and before the packages are, the suite's build before its shuffled runs, that
#   Xerces-C before its tests, the Windows build before its tests and before the fuzzing run (each
#   installs with apt); the stages that share no tree side by side, and those that build at once
#   (all but test-windows and shuffled) with no more jobs in all than MIRT_JOBS (15, this machine's;
#   8, CI's; 5);
# - a stage that fails fails the run, the end of its log shown, those that need it are not run and
#   the others run to their end;
# - SIGTERM and SIGINT end every stage that runs and the run (128 + the signal), none left running.
#   ci-run_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом"
mkdir -p "$root/.ci" "$root/scripts" "$root/fuzz"
cp "$source_dir/.ci/run" "$root/.ci/"
cp "$source_dir"/scripts/{jobs.sh,build-run.sh} "$root/scripts/"
# a stage: notes "start|end<TAB>COMMAND<TAB>MIRT_JOBS", held while $work/hold is there (all but the
# set-up), slower where $work/slow names its command, failing with 3 where $work/fail does
cat >"$root/scripts/stand-in" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
command="${MIRT_XERCES_SANITIZE:+MIRT_XERCES_SANITIZE=$MIRT_XERCES_SANITIZE }$(realpath -s --relative-to=. -- "$0")${*:+ $*}"
printf 'start\t%s\t%s\n' "$command" "${MIRT_JOBS:-}" >>"$MIRT_TEST_MARK/notes"
echo "said by $command"
if [ -e "$MIRT_TEST_MARK/hold" ] && [ "$command" != scripts/setup ]; then sleep 300; fi
if [ "$(cat "$MIRT_TEST_MARK/slow" 2>/dev/null)" = "$command" ]; then sleep 1.5; else sleep 0.5; fi
printf 'end\t%s\t%s\n' "$command" "${MIRT_JOBS:-}" >>"$MIRT_TEST_MARK/notes"
if [ "$(cat "$MIRT_TEST_MARK/fail" 2>/dev/null)" = "$command" ]; then
  echo "$command: 2 tests failed"
  exit 3
fi
EOF
chmod +x "$root/scripts/stand-in"
declare -A command_of=(
  [setup]=scripts/setup [test]=scripts/test [xerces-thread]="MIRT_XERCES_SANITIZE=thread scripts/build-xerces"
  [scripts-as-user]=.ci/scripts-as-user [shuffled]=scripts/test-shuffled [package]=scripts/package
  [tsan]=scripts/test-tsan
  [asan]=scripts/test-asan [windows]=scripts/build-windows [test-windows]=scripts/test-windows
  [fuzz]="fuzz/run 60"
)
for stage in "${!command_of[@]}"; do
  path=${command_of[$stage]##*=thread }
  path=${path%% *}
  [ -e "$root/$path" ] || ln -s "$root/scripts/stand-in" "$root/$path"
done
# what must end before what starts
order=(
  "setup test" "setup xerces-thread" "setup asan" "setup windows"
  "test scripts-as-user" "xerces-thread scripts-as-user" "scripts-as-user package" "test shuffled"
  "xerces-thread tsan" "windows test-windows" "windows fuzz"
)
unset MIRT_JOBS FUZZ_BUILD_JOBS MIRT_XERCES_SANITIZE

script=$root/.ci/run
. "$source_dir/tests/scripts/script-runs.sh"

# the notes of a run as "EVENT STAGE JOBS", a line each, the stages named as in command_of
notes() {
  local event command jobs stage
  while IFS=$'\t' read -r event command jobs; do
    for stage in "${!command_of[@]}"; do
      [ "${command_of[$stage]}" != "$command" ] || echo "$event $stage $jobs"
    done
  done <"$work/notes" >"$work/events"
}
# the stages STAGE... each started and ended once
ran() {
  local stage
  for stage; do
    [ "$(grep -c " $stage " "$work/events")" = 2 ] && grep -q "^end $stage " "$work/events" || return 1
  done
}
# the first of each pair of order ended before the second started
in_order() {
  local pair
  for pair in "${order[@]}"; do
    awk -v first="${pair% *}" -v second="${pair#* }" '
      $1 == "end" && $2 == first { ended = 1 } $1 == "start" && $2 == second && !ended { bad = 1 }
      END { exit bad }' "$work/events" || { echo "${pair#* } started before ${pair% *} ended"; return 1; }
  done
}
# the most stages that ran at once, and the most jobs of those that build
at_once() {
  awk '$1 == "start" { running++; if ($2 != "test-windows" && $2 != "shuffled") jobs += $3 }
               $1 == "end" { running--; if ($2 != "test-windows" && $2 != "shuffled") jobs -= $3 }
               { if (running > most) most = running; if (jobs > most_jobs) most_jobs = jobs }
               END { print most, most_jobs }' "$work/events"
}

# MIRT_JOBS, and the stage slower than those beside it (so that a stage that started after the
# others it needs but before it would be seen)
while read -r cores slow; do
  rm -f "$work/notes"
  echo "$slow" >"$work/slow"
  MIRT_JOBS=$cores run
  notes
  check "MIRT_JOBS=$cores: the run passes, every stage run once" '[ $rc = 0 ] && ran "${!command_of[@]}" && [ "$(wc -l <"$work/notes")" = 22 ]'
  check "MIRT_JOBS=$cores: each stage after those it needs" 'in_order'
  read -r most most_jobs < <(at_once)
  check "MIRT_JOBS=$cores: the stages that share no tree side by side" '[ "$most" -ge 4 ]'
  check "MIRT_JOBS=$cores: at most $cores jobs in all (the set-up's $cores)" \
    '[ "$most_jobs" -le $cores ] && grep -qx "start setup $cores" "$work/events"'
  for stage in "${!command_of[@]}"; do
    check "MIRT_JOBS=$cores: $stage's log, its time" \
      'grep -qxF "said by ${command_of[$stage]}" "$root/build-ci/$stage.log" &&
       grep -qE "^\.ci/run: +$stage +passed +[0-9]+ s$" "$work/said"'
  done
done <<'EOF'
15 scripts/test
8 MIRT_XERCES_SANITIZE=thread scripts/build-xerces
5 scripts/build-windows
EOF
rm "$work/slow"

# a stage that fails: the end of its log shown, those that need it not run, the others to their end
rm -f "$work/notes"
echo scripts/test >"$work/fail"
run
notes
rm "$work/fail"
check "a failed test: the run fails, the end of its log shown" \
  '[ $rc = 1 ] && grep -qxF "  scripts/test: 2 tests failed" "$work/said" && grep -qE "^\.ci/run: +test +failed" "$work/said"'
check "a failed test: scripts-as-user, package and shuffled not run" \
  '! grep -qE " (scripts-as-user|package|shuffled) " "$work/events" && grep -qF "scripts-as-user not run: test failed" "$work/said" &&
   grep -qF "package not run: scripts-as-user was not run" "$work/said" && grep -qF "shuffled not run: test failed" "$work/said"'
check "a failed test: the others to their end" 'ran setup xerces-thread tsan asan windows test-windows fuzz'

# a signal while stages run: each ends with all it started, and the run
for signal in TERM INT; do
  rm -f "$work/notes"
  touch "$work/hold"
  MIRT_JOBS=8 start
  await "$work/notes" scripts/test-asan
  kill -"$signal" "$started"
  await_end "$started"
  notes
  rm "$work/hold"
  check "SIG$signal: the run ends with $((128 + $(kill -l $signal)))" \
    '[ $rc = $((128 + $(kill -l $signal))) ] && grep -qF ".ci/run: stopped by SIG$signal" "$work/said"'
  check "SIG$signal: no stage after the set-up ends, none starts" \
    '! grep -qE "^end [^s]|^start (scripts-as-user|shuffled|package|tsan|test-windows|fuzz) " "$work/events"'
  left=$(left_running)
  check "SIG$signal: nothing left running (left: $left)" '[ -z "$left" ]'
  [ -z "$left" ] || kill -KILL $(cut -d' ' -f1 <<<"$left") 2>/dev/null || true
done

[ $failed = 0 ] && rm -rf "$work"
exit $failed
