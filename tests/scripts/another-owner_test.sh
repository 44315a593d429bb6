#!/usr/bin/env bash
# The scripts that build or run in the clone (those of scripts/, bench/run and fuzz/run that source
# scripts/jobs.sh), in a copy of them with every command that does work stood in for (noting each
# call, failing) and id saying uid 0: run through sudo (SUDO_USER another user), each refuses at once
# in one line that names it, the user to run it as and how, runs nothing and makes no folder; run by
# root itself (SUDO_USER root, or none), each goes on. The scripts of a configured build/ (the set-up
# too) say an entry of it the caller cannot write (a folder: Testing/, packages/, notices/, bench/,
# one that can be read but not entered; a file: bench-build.log), as a run through sudo leaves root's,
# in one line of their own naming it and its owner, running nothing, but pass over a link (to a file
# the caller cannot write) and the list of an install through sudo (install_manifest.txt, and where
# scripts/package set it aside, package.XXXXXX/install_manifest.txt); where
# entries are another user's (root's, as a run through sudo left them: build/ itself too, the folder
# of the lock), a second line names them (five, and how many more) and the command that gives them
# to the caller.
#   another-owner_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом, 'кавычкой' и \$HOME"
mkdir -p "$root" "$work/bin"
scripts=$(cd "$source_dir" && grep -lx '\. scripts/jobs\.sh' scripts/* bench/run fuzz/run)
(cd "$source_dir" && tar -cf - scripts bench/run fuzz/run) | tar -xf - -C "$root"
# what writes apt's sources, stood in for too
printf '#!/bin/sh\necho "deb-src $*" >>"$STATE/calls"\nexit 1\n' >"$root/scripts/deb-src"
for command in apt-get apt-cache apt-config dpkg-query sudo cmake ctest cpack fakeroot ninja c++ g++ clang clang++ \
               x86_64-w64-mingw32-g++-posix wine wine64 wineserver taskset; do
  printf '#!/bin/sh\necho "%s $*" >>"$STATE/calls"\nexit 1\n' "$command" >"$work/bin/$command"
done
# id: uid 0 where $STATE/uid-0 is
cat >"$work/bin/id" <<'EOF'
#!/usr/bin/env bash
[ "$*" != -u ] || [ ! -f "$STATE/uid-0" ] || { echo 0; exit 0; }
exec "$REAL_ID" "$@"
EOF
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" STATE=$work REAL_ID=$(command -v id) MIRT_LOG_DIR=$work/logs
unset BUILD_DIR SUDO_USER

script=""
. "$source_dir/tests/scripts/script-runs.sh"
# those that ask for sudo themselves where they need it (apt, the deb-src entries)
asks=" setup build-xerces build-windows test-asan test-tsan bench/run fuzz/run "

touch "$work/uid-0"
for name in $scripts; do
  script=$root/$name
  short=${name#scripts/}
  rm -rf "$work/calls" "$root/build" "$root/build-windows" "$root/build-fuzz"
  export SUDO_USER=someone
  run
  expected="$short: run through sudo, which would leave root's files in the clone: run ./$name as someone"
  [[ $asks != *" $short "* ]] || expected+=", it asks for sudo itself where it needs it"
  check "$name through sudo: refused at once in one line" '[ $rc = 1 ] && [ "$(cat "$work/said")" = "$expected" ]'
  check "$name through sudo: nothing run, nothing made" \
    '[ ! -e "$work/calls" ] && [ ! -e "$root/build" ] && [ ! -e "$root/build-windows" ] && [ ! -e "$root/build-fuzz" ]'
  for by in root ""; do
    if [ -n "$by" ]; then export SUDO_USER=$by; else unset SUDO_USER; fi
    rm -rf "$work/calls"
    run
    check "$name by root${by:+ through sudo}: it goes on" '! grep -qF "run through sudo" "$work/said"'
  done
  unset SUDO_USER
done
rm -f "$work/uid-0"
[ "$(wc -w <<<"$scripts")" -ge 10 ] || { echo "only these scripts source scripts/jobs.sh: $scripts" >&2; failed=1; }

# an entry of build/ the caller cannot write (root writes any)
if [ $EUID = 0 ]; then
  echo "another-owner_test: as root, who writes every folder: an entry that cannot be written is tried as another user (.ci/scripts-as-user)" >&2
  # entries of root's in a tree of uid 65534: the list of an install through sudo (install_manifest.txt),
  # which the scripts run as that user pass over, then a folder, as a build through sudo left it, of
  # which they name the first, then every one and the command that makes them that user's
  as=$(mktemp -d)
  chmod 711 "$as"
  if ! setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$as"; then
    echo "another-owner_test: uid 65534 cannot reach $as: entries of root's are tried as root in a folder that user can reach" >&2
  else
    clone="$as/клон с пробелом"
    mkdir -p "$clone/build/notices/man-en" "$as/state" "$as/home" "$as/tmp"
    (cd "$root" && tar -cf - scripts bench fuzz) | tar -xf - -C "$clone"
    cp -r "$work/bin" "$as/bin"
    touch "$clone/build/CMakeCache.txt"
    chown -R 65534:65534 "$as"
    touch "$clone/build/install_manifest.txt"
    as_65534() {
      rc=0
      rm -f "$as/state/calls"
      env -u SUDO_USER STATE="$as/state" HOME="$as/home" TMPDIR="$as/tmp" MIRT_LOG_DIR="$as/logs" PATH="$as/bin:$PATH" \
        setpriv --reuid=65534 --regid=65534 --clear-groups "$clone/$name" </dev/null >"$work/said" 2>&1 || rc=$?
    }
    for name in scripts/setup scripts/test scripts/package bench/run; do
      as_65534
      check "$name as uid 65534 with the list of root's install in build/: it goes on" \
        '! grep -qF "cannot write" "$work/said" && [ -s "$as/state/calls" ]'
    done
    mkdir "$clone/build/notices/man-ru"
    touch "$clone/build/notices/man-ru/mirt-checker.1.gz"
    for name in scripts/setup scripts/test scripts/package bench/run; do
      short=${name#scripts/}
      as_65534
      first="$short: cannot write in build/notices/man-ru \(its owner: root; you: $(id -un 65534)\)"
      mend="$short: these entries of build are another user's: build/install_manifest.txt, build/notices/man-ru; make them yours with: sudo chown -R $(id -un 65534):$(id -gn 65534) build"
      check "$name as uid 65534 with entries of root's in build/: it names them and the command that makes them its own" \
        '[ $rc = 1 ] && [ ! -e "$as/state/calls" ] && [ "$(wc -l <"$work/said")" = 2 ] &&
         head -1 "$work/said" | grep -qxE "$first" && [ "$(sed -n 2p "$work/said")" = "$mend" ]'
    done
    # five entries of root's are named, all; of six, five and how many more
    name=scripts/test
    mend="test: these entries of build are another user's: build/Testing, build/bench, build/install_manifest.txt, build/notices/man-ru, build/packages"
    mkdir "$clone/build/Testing" "$clone/build/bench" "$clone/build/packages"
    as_65534
    check "$name as uid 65534 with five entries of root's in build/: it names them all" \
      '[ $rc = 1 ] && [ "$(sed -n 2p "$work/said")" = "$mend; make them yours with: sudo chown -R $(id -un 65534):$(id -gn 65534) build" ]'
    touch "$clone/build/xerces-c.log"
    as_65534
    check "$name as uid 65534 with six entries of root's in build/: it names five, and one more" \
      '[ $rc = 1 ] && [ "$(sed -n 2p "$work/said")" = "$mend and 1 more; make them yours with: sudo chown -R $(id -un 65534):$(id -gn 65534) build" ]'
    rm -rf "$clone/build/Testing" "$clone/build/bench" "$clone/build/packages" "$clone/build/xerces-c.log" \
      "$clone/build/install_manifest.txt" "$clone/build/notices/man-ru"
    # build/ itself root's, the folder of the lock: it is named, and the command that makes it that
    # user's (the set-up names it by its full path)
    chown 0:0 "$clone/build"
    for name in scripts/setup scripts/test scripts/package bench/run; do
      short=${name#scripts/}
      folder=build
      [ "$name" != scripts/setup ] || folder=$clone/build
      as_65534
      check "$name as uid 65534 with build/ root's: it names it and the command that makes it its own" \
        '[ $rc = 1 ] && [ ! -e "$as/state/calls" ] &&
         [ "$(cat "$work/said")" = "$short: cannot write in $folder (its owner: root; you: $(id -un 65534))
$short: these entries of $folder are another user'"'"'s: $folder; make them yours with: sudo chown -R $(id -un 65534):$(id -gn 65534) $(printf %q "$folder")" ]'
    done
  fi
  rm -rf "$as"
else
  me=$(id -un 2>/dev/null) || me="uid $(id -u)"
  rm -rf "$root/build"
  mkdir -p "$root/build/Testing/Temporary" "$root/build/packages" "$root/build/notices/man-en" "$root/build/bench"
  touch "$root/build/CMakeCache.txt" "$root/build/bench-build.log" "$root/build/notices/man-en/mirt-checker.1.gz" \
    "$work/read-only"
  chmod 444 "$work/read-only"
  for name in scripts/setup scripts/test scripts/package bench/run; do
    script=$root/$name
    # ENTRY:MODE, the entry given MODE and then its own again; a folder that can be read and written
    # but not entered (600) hides the owners of what it holds
    for row in Testing:555 packages:555 notices:555 bench:555 bench-build.log:444 notices/man-en:600; do
      entry=${row%:*}
      path=$root/build/$entry
      chmod "${row##*:}" "$path"
      if [ -d "$path" ]; then what="cannot write in build/$entry"; else what="cannot write build/$entry"; fi
      rm -f "$work/calls"
      run
      if [ -d "$path" ]; then chmod 755 "$path"; else chmod 644 "$path"; fi
      check "$name with build/$entry of mode ${row##*:}" \
        '[ $rc = 1 ] && [ "$(cat "$work/said")" = "${name#scripts/}: $what (its owner: $(stat -c %U "$path"); you: $me)" ] && [ ! -e "$work/calls" ]'
    done
    # a link to a file the caller cannot write, which a tool replaces rather than writes through
    ln -s "$work/read-only" "$root/build/notices/link"
    rm -f "$work/calls"
    run
    rm "$root/build/notices/link"
    check "$name with a link in build/ to a file the caller cannot write: it goes on" \
      '! grep -qF "cannot write" "$work/said" && [ -s "$work/calls" ]'
    # the list of an install (through sudo, root's), which no script writes, and that list where a run
    # of scripts/package that SIGKILL ended set it aside
    for list in install_manifest.txt package.Ab12Cd/install_manifest.txt; do
      mkdir -p "$(dirname "$root/build/$list")"
      touch "$root/build/$list"
      chmod 444 "$root/build/$list"
      rm -f "$work/calls"
      run
      rm -f "$root/build/$list"
      check "$name with build/$list that the caller cannot write: it goes on" \
        '! grep -qF "cannot write" "$work/said" && [ -s "$work/calls" ]'
    done
    rm -rf "$root/build/package.Ab12Cd"
  done
fi

left=$(left_running)
check "nothing is left running ($left)" '[ -z "$left" ]'
# shellcheck disable=SC2046
[ -z "$left" ] || kill -KILL $(cut -d' ' -f1 <<<"$left") 2>/dev/null || true
rm -rf "$work"
exit $failed
