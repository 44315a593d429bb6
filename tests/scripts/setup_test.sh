#!/usr/bin/env bash
# scripts/setup in a copy of the scripts, with apt, sudo, dpkg-query, cmake and scripts/build-xerces
# stood in for, in a folder whose name holds blanks, a quote and a $: a package missing is installed,
# through sudo for a caller who is not root; two set-ups at once both succeed, the second saying that
# it waits and configuring only once the first has ended (two configures at once in one build folder
# fail, as CMake's do); SIGTERM during the build ends it with its compiler.
#   setup_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом, 'кавычкой' и \$HOME"
mkdir -p "$root/scripts" "$work/bin"
cp "$source_dir"/scripts/{setup,jobs.sh,build-run.sh} "$root/scripts/"
export STATE=$work

# build-xerces: nothing to build
printf '#!/bin/sh\necho "build-xerces" >>"$STATE/calls"\n' >"$root/scripts/build-xerces"
chmod +x "$root/scripts/build-xerces"
# dpkg-query: every package installed but those named in $STATE/missing
cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
grep -qxF -- "${@: -1}" "$STATE/missing" 2>/dev/null || echo "install ok installed"
EOF
printf '#!/bin/sh\necho "apt-get $*" >>"$STATE/apt-calls"\n' >"$work/bin/apt-get"
# cmake: the configure holds the build folder while it runs (a second one there fails as CMake's do)
# and, where $STATE/hold is, holds until $STATE/go is written; the build, where $STATE/hold-build is,
# starts a "compiler" and holds alike
cat >"$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
if [ "$1" = --build ]; then
  if [ -f "$STATE/hold-build" ]; then
    sleep 300 &
    echo $! >"$STATE/compiler"
    echo build >"$STATE/holding"
    read -r _ <"$STATE/go"
    kill $!
  fi
  echo "build $*" >>"$STATE/calls"
  exit 0
fi
if ! mkdir "$STATE/configuring" 2>/dev/null; then
  echo "CMake Error at CMakeDetermineCompilerId.cmake:312 (file): file failed to open for writing" >&2
  exit 1
fi
echo configure >>"$STATE/calls"
if [ -f "$STATE/hold" ]; then
  echo configure >"$STATE/holding"
  read -r _ <"$STATE/go"
fi
rmdir "$STATE/configuring"
EOF
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

script=$root/scripts/setup
. "$source_dir/tests/scripts/script-runs.sh"
stand_in_sudo "$work/bin"

# a package missing
echo help2man >"$work/missing"
run
rm "$work/missing"
check "a package missing" '[ $rc = 0 ] && grep -q "^apt-get update" "$work/apt-calls" && grep -q "^apt-get install .* help2man$" "$work/apt-calls"'
escalated=0
[ "$(id -u)" = 0 ] || escalated=2
check "a package missing: through sudo for a user only" '[ "$(cat "$work/sudo-calls" 2>/dev/null | grep -c "^sudo apt-get")" = $escalated ]'
check "a package missing" '[ "$(tail -2 "$work/calls" | cut -d" " -f1 | paste -sd" ")" = "configure build" ]'

# two at once: the first holds in its configure; the second waits for it, then configures
rm -f "$work/calls" "$work/apt-calls"
two_at_once
cp "$work/said-second" "$work/said"
check "two set-ups at once" '[ $rc_first = 0 ] && [ $rc_second = 0 ] && grep -qF "setup: another run is under way" "$work/said-second"'
check "two set-ups at once: one configure after the other" '[ "$(grep -c "^configure" "$work/calls")" = 2 ] && [ ! -s "$work/apt-calls" ]'

# SIGTERM in the build
touch "$work/hold-build"
start
await "$work/holding"
kill -s TERM $started
await_end $started
rm "$work/hold-build" "$work/go"
check "SIGTERM in the build" '[ $rc = 143 ] && grep -qF "stopped by SIGTERM" "$work/said" && ! runs "$(cat "$work/compiler")"'

left=$(left_running)
check "nothing is left running ($left)" '[ -z "$left" ]'
rm -rf "$work"
exit $failed
