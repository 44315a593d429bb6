#!/usr/bin/env bash
# scripts/build-windows in a copy of the scripts, with apt, the cross compiler, cmake and Wine stood
# in for (a "library" is its source's files, the checker the libraries of the prefix it was configured
# with), in a folder whose name holds blanks, a quote and a $: the first run builds the dependencies
# into build-windows/deps, whose recorded prefix (a CMake config file, a pkg-config file) is that
# folder, not the one they were built in; a run whose stamp matches builds none again; a newer upload
# that cannot be fetched leaves the dependencies built before as they were, says so and which, and
# the checker builds with them; apt's lists gone, they are kept as built; an upload that can be
# fetched replaces them, and so does a change of either patch of Xerces-C's series (two, the second
# applying on top of the first) or of the series file, which is copied beside the library. SIGTERM
# during a compile ends it with its compiler and leaves no deps.new; a run finds the folder's lock
# held, says so and waits for it; a swap cut between its renames (SIGKILL) leaves the dependencies
# built before whole, which the next run takes back.
#   build-windows_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом, 'кавычкой' и \$HOME"
mkdir -p "$root/scripts" "$root/cmake" "$root/patches/xerces-c" "$work/bin" "$work/listed" "$work/archive"
cp "$source_dir"/scripts/{build-windows,debian-source.sh,build-run.sh,jobs.sh,utf8-locale.sh} "$root/scripts/"
touch "$root/cmake/mingw-w64.cmake"
# the set-up's other scripts: nothing to do here
for script in deb-src build-xerces package; do
  printf '#!/bin/sh\n' >"$root/scripts/$script"
  chmod +x "$root/scripts/$script"
done
export STATE=$work REAL_MV=$(command -v mv)

# the uploads of the archive: NAME VERSION, a source file of NAME and VERSION (of Xerces-C the file
# the patch changes)
upload() {
  local dir=$work/archive/$1=$2
  mkdir -p "$dir/debian" "$dir/src"
  echo "Copyright of $1 $2" >"$dir/debian/copyright"
  echo "LICENSE of $1 $2" >"$dir/LICENSE"
  if [ "$1" = xerces-c ]; then
    printf 'unsigned hash(const char* s) {\n  return h * 31;\n}\n' >"$dir/src/Hash.cpp"
  else
    echo "// $1 $2" >"$dir/src/$1.c"
  fi
}
sources=(xerces-c yaml-cpp fmtlib simdjson googletest mimalloc)
for s in "${sources[@]}"; do
  upload "$s" 1.0-1
  echo 1.0-1 >"$work/listed/$s"
done
upload fmtlib 1.1-1
upload mimalloc 1.1-1
# the project's series for Xerces-C: the second patch applies only on top of the first
patches=$root/patches/xerces-c
printf '0001-keyed-hash.patch\n0002-offset.patch\n' >"$patches/series"
cat >"$patches/0001-keyed-hash.patch" <<'EOF'
--- a/src/Hash.cpp
+++ b/src/Hash.cpp
@@ -1,3 +1,3 @@
 unsigned hash(const char* s) {
-  return h * 31;
+  return (h ^ key) * 31;
 }
EOF
cat >"$patches/0002-offset.patch" <<'EOF'
--- a/src/Hash.cpp
+++ b/src/Hash.cpp
@@ -1,3 +1,3 @@
 unsigned hash(const char* s) {
-  return (h ^ key) * 31;
+  return (h ^ key) * 31 + 7;
 }
EOF

# apt: the lists name the version of NAME in $STATE/listed/NAME; offline, nothing is fetched
cat >"$work/bin/apt-cache" <<'EOF'
#!/usr/bin/env bash
[ -f "$STATE/listed/$3" ] || exit 0
printf 'Package: %s\nVersion: %s\n\n' "$3" "$(cat "$STATE/listed/$3")"
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STATE/apt-calls"
if [ -f "$STATE/offline" ]; then
  echo "E: Failed to fetch http://deb.debian.org/debian/pool/main/${3:0:1}/${3%=*}/${3%=*}.dsc  Temporary failure resolving 'deb.debian.org'" >&2
  exit 100
fi
name=${3%=*} version=${3#*=}
cp -r "$STATE/archive/$3" "$name-${version%-*}"
EOF
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 12-posix\n' >"$work/bin/x86_64-w64-mingw32-g++-posix"
# Wine: the prefix made, the server gone at once
printf '#!/bin/sh\nmkdir -p "$WINEPREFIX" && touch "$WINEPREFIX/system.reg"\n' >"$work/bin/wine64"
printf '#!/bin/sh\n' >"$work/bin/wineserver"
# cmake: a dependency's configure notes its source, its build cats the source's files into its
# library (where $STATE/hold is, starting a "compiler" and holding until $STATE/go is written), its
# install puts the library, a CMake config file and a pkg-config file naming the prefix into DESTDIR
# and the prefix; the checker's build cats the libraries of its prefix, and fails as find_package
# does where they are not all there
cat >"$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
prefix="" windows="" build="" script=""
while [ $# -gt 0 ]; do
  case $1 in
    -S) src=$2; shift ;;
    -B) build=$2; shift ;;
    -DCMAKE_INSTALL_PREFIX=*) prefix=${1#*=} ;;
    -DMIRT_WINDOWS_PREFIX=*) windows=${1#*=} ;;
    -P) script=$2; shift ;;
    --build) built=$2; break ;;
  esac
  shift
done
if [ -n "${built-}" ]; then
  if [ -f "$built/checker" ]; then
    windows=$(cat "$built/checker")
    for name in xerces-c fmtlib yaml-cpp simdjson googletest mimalloc; do
      [ -f "$windows/lib/lib$name.a" ] ||
        { echo "CMake Error: Could not find a package configuration file provided by \"$name\"" >&2; exit 1; }
    done
    cat "$windows"/lib/lib*.a >"$built/mirt-checker.exe"
    exit 0
  fi
  if [ -f "$STATE/hold" ]; then
    sleep 300 &
    echo $! >"$STATE/compiler"
    echo "$built" >"$STATE/holding"
    read -r _ <"$STATE/go"
    kill $!
  fi
  find "$(cat "$built/source")/src" -type f | sort | xargs -d '\n' cat >"$built/lib.a"
elif [ -n "$build" ]; then
  mkdir -p "$build/src"
  if [ "$src" = . ]; then
    echo "$windows" >"$build/checker"
  else
    echo "$src" >"$build/source"
    echo "$build" >"$build/cmake_install.cmake"
    echo "$build" >"$build/src/cmake_install.cmake"
  fi
else
  build=$(cat "$script")
  name=$(basename "$build")
  mkdir -p "$DESTDIR$prefix/lib/cmake/$name" "$DESTDIR$prefix/lib/pkgconfig"
  cp "$build/lib.a" "$DESTDIR$prefix/lib/lib$name.a"
  echo "set(${name}_PREFIX \"$prefix\")" >"$DESTDIR$prefix/lib/cmake/$name/$name-config.cmake"
  echo "prefix=$prefix" >"$DESTDIR$prefix/lib/pkgconfig/$name.pc"
fi
EOF
# mv: the swap's second rename, of deps.new into its place, ends the script there (SIGKILL) where
# $STATE/cut-kills is
cat >"$work/bin/mv" <<'EOF'
#!/usr/bin/env bash
[[ $1 != */deps.new || $2 != */deps || ! -f $STATE/cut-kills ]] || { kill -KILL $PPID; exit 1; }
exec "$REAL_MV" "$@"
EOF
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

script=$root/scripts/build-windows
. "$source_dir/tests/scripts/script-runs.sh"
stand_in_sudo "$work/bin"
out=$root/build-windows
prefix=$out/deps/prefix
left_beside() { [ -e "$out/deps.new" ] || [ -e "$out/deps.old" ]; }
# the prefix's files as they are, to compare with
keep() { (cd "$prefix" && find . -type f | sort | xargs -d '\n' sha256sum) >"$work/prefix-$1"; cp "$out/deps/stamp" "$work/stamp-$1"; }
same() { cmp -s "$out/deps/stamp" "$work/stamp-$1" && (cd "$prefix" && find . -type f | sort | xargs -d '\n' sha256sum) | cmp -s - "$work/prefix-$1"; }
# the recorded prefixes name deps/prefix, and each library is in the checker, Xerces-C with both
# patches and its series beside it as it is now
installed() {
  local name
  for name in "${sources[@]}"; do
    grep -qxF "set(${name}_PREFIX \"$prefix\")" "$prefix/lib/cmake/$name/$name-config.cmake" &&
      grep -qxF "prefix=$prefix" "$prefix/lib/pkgconfig/$name.pc" && [ -s "$prefix/share/doc/$name/copyright" ] || return 1
  done
  grep -qF "(h ^ key) * 31 + 7;" "$out/mirt-checker.exe" && ! grep -rqF deps.new "$prefix" && ! left_beside &&
    diff -r "$patches" "$prefix/share/doc/xerces-c/patches" >/dev/null
}

run
check "the first build" '[ $rc = 0 ] && installed && grep -qF "// fmtlib 1.0-1" "$out/mirt-checker.exe"'
check "the first build" 'grep -qF "built the dependencies (xerces-c 1.0-1, yaml-cpp 1.0-1, fmtlib 1.0-1" "$work/said" && ! grep -q kept "$work/said"'
keep first

run
check "a current build" '[ $rc = 0 ] && same first && ! grep -q "source" "$work/apt-calls" && [ ! -s "$work/said" ]'

# a newer upload listed, offline
echo 1.1-1 >"$work/listed/fmtlib"
touch "$work/offline"
rm "$out/mirt-checker.exe"
run
check "an upload that cannot be fetched" '[ $rc != 0 ] && grep -qF "Temporary failure resolving" "$work/said" && same first && ! left_beside'
check "an upload that cannot be fetched" 'grep -qF "build-windows/deps holds what was built before (xerces-c 1.0-1, yaml-cpp 1.0-1, fmtlib 1.0-1" "$work/said"'
check "an upload that cannot be fetched: the checker builds" '(cd "$root" && cmake --build "$out") && [ -s "$out/mirt-checker.exe" ]'

# apt's lists gone: kept as built
mv "$work/listed" "$work/listed-aside"
run
check "apt's lists gone" '[ $rc = 0 ] && same first && grep -qF "kept as built (xerces-c 1.0-1" "$work/said" && grep -qF "name no source of xerces-c yaml-cpp" "$work/said"'
mv "$work/listed-aside" "$work/listed"

# online: the upload replaces them
rm "$work/offline"
run
check "an upload that can be fetched" '[ $rc = 0 ] && installed && grep -qF "// fmtlib 1.1-1" "$out/mirt-checker.exe" && grep -qF " fmtlib=1.1-1 " "$out/deps/stamp"'
check "an upload that can be fetched" '! grep -q kept "$work/said"'

# each file of the series changed: the dependencies are built again
for changed in 0001-keyed-hash.patch 0002-offset.patch series; do
  sed -i '1i # changed' "$patches/$changed"
  run
  check "$changed changed" '[ $rc = 0 ] && installed && grep -qF "built the dependencies (" "$work/said"'
done
keep second

# SIGTERM in a compile
echo 1.1-1 >"$work/listed/mimalloc"
mkfifo "$work/go"
touch "$work/hold"
start
await "$work/holding"
kill -s TERM $started
rc=0
wait $started || rc=$?
rm "$work/hold" "$work/go"
check "SIGTERM in a compile" '[ $rc = 143 ] && grep -qF "stopped by SIGTERM" "$work/said" && ! runs "$(cat "$work/compiler")" && ! left_beside'
check "SIGTERM in a compile" 'same second && grep -qF "fmtlib 1.1-1, simdjson 1.0-1, googletest 1.0-1, mimalloc 1.0-1), kept as it was" "$work/said"'

# the folder's lock held by another run
echo 1.0-1 >"$work/listed/mimalloc"
exec 8>>"$out/build-windows.lock"
flock 8
start
await "$work/said" "another run is under way"
exec 8>&-
rc=0
wait $started || rc=$?
check "a run while another holds the lock" '[ $rc = 0 ] && same second'

# the swap ended between its renames: the next run takes the dependencies built before back
echo 1.1-1 >"$work/listed/mimalloc"
touch "$work/cut-kills"
run
rm "$work/cut-kills"
check "a swap cut short" '[ $rc = 137 ] && [ ! -e "$out/deps" ] && [ -f "$out/deps.old/stamp" ]'
touch "$work/offline"
run
rm "$work/offline"
check "the run after a swap cut short" '[ $rc != 0 ] && grep -qF "build-windows/deps.old, left by a run ended within its swap, is build-windows/deps again" "$work/said"'
check "the run after a swap cut short" 'same second && ! left_beside && grep -qF "mimalloc 1.0-1), kept as it was" "$work/said"'

left=$(left_running)
check "no run escalated, nothing is left running ($left)" '[ ! -e "$work/sudo-calls" ] && [ -z "$left" ]'
rm -rf "$work"
exit $failed
