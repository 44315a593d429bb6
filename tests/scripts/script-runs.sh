# Sourced by the tests that run a script of scripts/ with the commands it runs stood in for; $work is
# the test's folder, $script the script.
#   check WHAT CONDITION    CONDITION (a shell text) holds, else says WHAT was not so, with what the
#                           script said ($work/said), and sets $failed
#   run                     the script to its end, apt's calls noted afresh in $work/apt-calls: its exit
#                           code in $rc, its output in $work/said
#   start [NAME]            the script in the background, its signals as a terminal gives them (not ignored)
#                           and no descriptor of the test's own beyond the standard ones: its output in
#                           $work/said (-NAME), emptied before it starts, its pid in $started
#   await FILE [TEXT]       until FILE is there (and holds TEXT)
#   await_end PID           until process PID, a child, has ended: its exit code in $rc
#   runs PID                whether process PID runs (a zombie does not)
#   two_at_once             the script twice at once: the first held where its stand-in notes
#                           $work/holding while $work/hold is there (until a line is written to the
#                           FIFO $work/go), the second started then and awaited until it says that it
#                           waits (or the wait's bound), then both let go and awaited: their exit
#                           codes in $rc_first and $rc_second, their output in $work/said-first and
#                           $work/said-second
#   stand_in_sudo DIR       a sudo in DIR, which the test puts first on PATH, that notes each call in
#                           $work/sudo-calls and runs the command as the caller: no test reaches the
#                           machine's sudo (or, through it, the machine's apt)
#   left_running            the processes the test started that still run, one "PID COMMAND" a line
#                           (a stand-in's child, say): those whose environment holds the test's mark
# What waits is the event: the bounds of the waits only keep a broken script from holding the test
# for ever.

failed=0
# every process the test starts carries its mark
export MIRT_TEST_MARK=$work
check() {
  if ! eval "$2"; then
    echo "$1: not so: $2" >&2
    echo "  said: $(sed 's/^/  /' "$work/said")" >&2
    failed=1
  fi
}

run() {
  rm -f "$work/apt-calls"
  touch "$work/apt-calls"
  rc=0
  "$script" >"$work/said" 2>&1 || rc=$?
}

start() {
  # emptied here, not by the child as it starts: a look right after finds nothing of an earlier run
  : >"$work/said${1:+-$1}"
  env --default-signal=INT,TERM,HUP "$script" >>"$work/said${1:+-$1}" 2>&1 8>&- 9>&- &
  started=$!
}

await() {
  local tries=0
  until [ -f "$1" ] && { [ $# = 1 ] || grep -qF -- "$2" "$1"; }; do
    tries=$((tries + 1))
    [ $tries -lt 1200 ] || { echo "$1 never came${2:+ with \"$2\"}" >&2; exit 1; }
    sleep 0.05
  done
}

await_end() {
  local tries=0
  while kill -0 "$1" 2>/dev/null && runs "$1"; do
    tries=$((tries + 1))
    [ $tries -lt 1200 ] || { echo "process $1 never ended" >&2; kill -KILL "$1"; break; }
    sleep 0.05
  done
  rc=0
  wait "$1" || rc=$?
}

two_at_once() {
  local first second tries=0
  [ -p "$work/go" ] || mkfifo "$work/go"
  touch "$work/hold"
  start first
  first=$started
  await "$work/holding"
  start second
  second=$started
  # (whether it still runs is no sign: a run that does not wait, a slip, ends without the line)
  until grep -qF "another run is under way" "$work/said-second" || [ $tries = 1200 ]; do
    tries=$((tries + 1))
    sleep 0.05
  done
  rm "$work/hold"
  echo go >"$work/go"
  await_end $first
  rc_first=$rc
  await_end $second
  rc_second=$rc
  rm "$work/holding"
}

runs() { [ -r "/proc/$1/stat" ] && [ "$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" != Z ]; }

stand_in_sudo() {
  cat >"$1/sudo" <<'EOF'
#!/usr/bin/env bash
echo "sudo $*" >>"$MIRT_TEST_MARK/sudo-calls"
exec "$@"
EOF
  chmod +x "$1/sudo"
}

left_running() {
  local f pid entries entry
  for f in /proc/[0-9]*/environ; do
    pid=${f#/proc/}
    pid=${pid%/environ}
    [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
    mapfile -d '' entries 2>/dev/null <"$f" || continue
    for entry in "${entries[@]}"; do
      if [ "$entry" = "MIRT_TEST_MARK=$work" ]; then
        mapfile -d '' entries 2>/dev/null <"/proc/$pid/cmdline" || true
        echo "$pid ${entries[*]}"
        break
      fi
    done
  done
}
