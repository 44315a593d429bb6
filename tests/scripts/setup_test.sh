#!/usr/bin/env bash
# scripts/setup in a copy of the scripts, with apt, sudo, dpkg-query, cmake and scripts/build-xerces
# stood in for, in a folder whose name holds blanks, a quote and a $: a package missing is installed,
# through sudo for a caller who is not root, its sudo calls exactly those of apt and no more; the
# build makes the checker and the files its install takes (the target the install names); a run
# through sudo (uid 0, SUDO_USER another user) is refused at once in one line, nothing run and nothing
# made; two set-ups at once both succeed, the second saying that it waits and doing nothing while the
# first is held in its install, its configure or its build (two configures at once in one build
# folder fail, as CMake's do); SIGTERM during the build ends it with its compiler; a build folder or a
# lock the caller cannot write is said in one line, naming it and its owner, nothing run.
#   setup_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом, 'кавычкой' и \$HOME"
mkdir -p "$root/scripts" "$work/bin"
cp "$source_dir"/scripts/{setup,jobs.sh,build-run.sh} "$root/scripts/"
# (a test run through sudo runs as any other)
unset SUDO_USER
export STATE=$work REAL_ID=$(command -v id)

# the stand-ins hold a run where $STATE/hold names their step (apt, configure, build): the first run
# to get there notes "held in STEP" in $STATE/calls and $STATE/holding, and holds (beside a command
# it starts, given) until a line is written to $STATE/go, then notes "let go"; what any other run
# calls meanwhile lands between the two
cat >"$work/bin/hold.sh" <<'EOF'
hold() {
  [ "$(cat "$STATE/hold" 2>/dev/null)" = "$1" ] && mkdir "$STATE/held" 2>/dev/null || return 0
  [ $# = 1 ] || { "${@:2}" & echo $! >"$STATE/compiler"; }
  echo "held in $1" >>"$STATE/calls"
  echo "$1" >"$STATE/holding"
  read -r _ <"$STATE/go"
  [ $# = 1 ] || kill $!
  echo "let go" >>"$STATE/calls"
}
EOF
# build-xerces: nothing to build
printf '#!/bin/sh\necho "build-xerces" >>"$STATE/calls"\n' >"$root/scripts/build-xerces"
chmod +x "$root/scripts/build-xerces"
# dpkg-query: every package installed but those named in $STATE/missing
cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
grep -qxF -- "${@: -1}" "$STATE/missing" 2>/dev/null || echo "install ok installed"
EOF
# apt-get: an install takes the packages it names off $STATE/missing
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
. "$STATE/bin/hold.sh"
echo "apt-get $*" | tee -a "$STATE/apt-calls" >>"$STATE/calls"
[ "$1" != update ] || hold apt
if [ "$1" = install ] && [ -f "$STATE/missing" ]; then
  for p; do sed -i "/^$p\$/d" "$STATE/missing"; done
fi
EOF
# cmake: the configure holds the build folder while it runs (a second one there fails as CMake's do);
# the build holds beside a "compiler"
cat >"$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
. "$STATE/bin/hold.sh"
if [ "$1" = --build ]; then
  echo "build $*" >>"$STATE/calls"
  hold build sleep 300
  exit 0
fi
if ! mkdir "$STATE/configuring" 2>/dev/null; then
  echo "CMake Error at CMakeDetermineCompilerId.cmake:312 (file): file failed to open for writing" >&2
  exit 1
fi
echo configure >>"$STATE/calls"
hold configure
rmdir "$STATE/configuring"
EOF
# id: uid 0 where $STATE/uid-0 is
cat >"$work/bin/id" <<'EOF'
#!/usr/bin/env bash
[ "$*" != -u ] || [ ! -f "$STATE/uid-0" ] || { echo 0; exit 0; }
exec "$REAL_ID" "$@"
EOF
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

script=$root/scripts/setup
. "$source_dir/tests/scripts/script-runs.sh"
stand_in_sudo "$work/bin"
# the sudo calls of an install of help2man by a caller who is not root
installing=$'sudo apt-get update -qq\nsudo apt-get install -y -qq --no-install-recommends help2man'
sudo_calls() { cat "$work/sudo-calls" 2>/dev/null || true; }
# what the stand-ins noted while a run was held
while_held() { sed -n '/^held in /,/^let go$/p' "$work/calls" | sed '1d;$d'; }

# a package missing
echo help2man >"$work/missing"
run
check "a package missing" '[ $rc = 0 ] && grep -q "^apt-get update" "$work/apt-calls" && grep -q "^apt-get install .* help2man$" "$work/apt-calls"'
expected=$installing
[ $EUID != 0 ] || expected=""
check "a package missing: through sudo for a user only, no other call of it" '[ "$(sudo_calls)" = "$expected" ]'
check "a package missing" '[ "$(tail -2 "$work/calls" | cut -d" " -f1 | paste -sd" ")" = "configure build" ]'
# the build makes the checker and what an install of it takes: the target that the install names
# where a file of it is not made (CMakeLists.txt)
targets=" $(sed -n 's/^build .* --target //p' "$work/calls") "
needed=$(grep -o 'build the target [a-z-]*' "$source_dir/CMakeLists.txt" | sed 's/^.* //' | sort -u)
for target in mirt-checker $needed; do
  check "the build makes $target" '[[ $targets == *" $target "* ]]'
done
rm -f "$work/sudo-calls"

# run as uid 0: through sudo by another user, refused at once; by root, as any run of root's
touch "$work/uid-0"
for by in someone root; do
  rm -rf "$work/calls" "$root/build"
  echo help2man >"$work/missing"
  export SUDO_USER=$by
  run
  unset SUDO_USER
  if [ $by = root ]; then
    check "uid 0 through sudo by root" '[ $rc = 0 ] && grep -q "^apt-get install .* help2man$" "$work/apt-calls" && [ -z "$(sudo_calls)" ]'
  else
    check "uid 0 through sudo by $by" '[ $rc != 0 ] && [ "$(wc -l <"$work/said")" = 1 ] && grep -qF "setup: run through sudo" "$work/said"'
    check "uid 0 through sudo by $by: names who to run it as" 'grep -qF "run ./scripts/setup as $by," "$work/said"'
    check "uid 0 through sudo by $by: nothing run, nothing made" '[ ! -e "$work/calls" ] && [ -z "$(sudo_calls)" ] && [ ! -e "$root/build" ]'
  fi
done
rm -f "$work/uid-0" "$work/missing"

# two at once: the first held in its install, its configure, its build; the second waits for it and
# does nothing meanwhile, then finds nothing to install and configures and builds
for step in apt configure build; do
  rm -f "$work/calls" "$work/apt-calls"
  [ $step != apt ] || echo help2man >"$work/missing"
  echo $step >"$work/hold"
  two_at_once
  rm -rf "$work/held"
  cp "$work/said-second" "$work/said"
  check "two set-ups at once, the first held in its $step" '[ $rc_first = 0 ] && [ $rc_second = 0 ] && grep -qF "setup: another run is under way" "$work/said-second"'
  check "two set-ups at once, the first held in its $step: nothing of the second meanwhile" '[ -z "$(while_held)" ]'
  installs=0
  [ $step != apt ] || installs=1
  check "two set-ups at once, the first held in its $step: one install, two configures" '[ "$(grep -c "^apt-get update" "$work/calls")" = $installs ] && [ "$(grep -c "^configure" "$work/calls")" = 2 ]'
  expected=""
  [ $step != apt ] || [ $EUID = 0 ] || expected=$installing
  check "two set-ups at once, the first held in its $step: sudo called for the install only" '[ "$(sudo_calls)" = "$expected" ]'
  rm -f "$work/sudo-calls"
done

# SIGTERM in the build
echo build >"$work/hold"
start
await "$work/holding"
kill -s TERM $started
await_end $started
rm -rf "$work/hold" "$work/held" "$work/go"
check "SIGTERM in the build" '[ $rc = 143 ] && grep -qF "stopped by SIGTERM" "$work/said" && ! runs "$(cat "$work/compiler")"'

# a build folder or a lock the caller cannot write (root writes any)
if [ $EUID = 0 ]; then
  echo "setup_test: as root, who writes every folder: a build folder or a lock that cannot be written is tried as another user (.ci/scripts-as-user)" >&2
else
  me=$(id -un 2>/dev/null) || me="uid $(id -u)"
  # unwritable PATH WHAT: the mode of PATH 555 (a folder) or 444 (the lock), then as it was
  for unwritable in "$root/build/setup.lock|cannot write the lock $root/build/setup.lock" \
                    "$root/build|cannot write in $root/build" \
                    "$root|cannot make $root/build: cannot write in $root"; do
    path=${unwritable%%|*}
    [ "$path" != "$root" ] || rm -rf "$root/build"
    mode=$(stat -c %a "$path")
    if [ -d "$path" ]; then chmod 555 "$path"; else chmod 444 "$path"; fi
    rm -f "$work/calls"
    run
    chmod "$mode" "$path"
    check "${unwritable#*|}" '[ $rc != 0 ] && [ "$(cat "$work/said")" = "setup: ${unwritable#*|} (its owner: $(stat -c %U "$path"); you: $me)" ] && [ ! -e "$work/calls" ]'
  done
fi

left=$(left_running)
check "nothing is left running ($left)" '[ -z "$left" ]'
rm -rf "$work"
exit $failed
