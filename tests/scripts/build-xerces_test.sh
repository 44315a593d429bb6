#!/usr/bin/env bash
# scripts/build-xerces in a copy of the scripts, with apt, sudo and cmake stood in for (the "library"
# is the source file patched by a series of two patches, the second applying on top of the first),
# in a folder whose name holds blanks, a quote, a $ and a backslash: a run whose stamp matches keeps
# the library with apt's lists gone and apt unreachable; a newer upload that cannot be fetched, to
# which a patch of the series applies only with fuzz, or whose build fails, leaves the library built
# before as it was and no xerces-c.new, and says why (apt's own words, the patch, the version, the
# log's tail, the log kept in build/xerces-c.log), and so does a series naming a patch that is not
# there; one that fits replaces it, and so does a change of either patch, of the series file (its
# last line left without a final newline too), of the compiler or of the hardening, each run that
# builds applying every patch of the series, saying nothing of a library kept and copying the series
# beside the library. The prefix-map flags name each folder whole as Ninja and the shell
# pass them on (a real Ninja). The configure runs no java. Two runs at once both succeed, the second after the first (a stand-in
# compile holds the first until told); SIGINT, SIGTERM and SIGHUP during the compile end it with its
# compiler and leave no xerces-c.new; a swap cut between its renames (SIGKILL) or failing there
# leaves the library built before whole, taken back by the next run or by the failing one. The
# library instrumented by ThreadSanitizer is built beside it, into a folder of its own. No run
# escalates, none leaves a process behind.
#   build-xerces_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом, 'кавычкой', \$HOME и \\"
mkdir -p "$root/scripts" "$root/cmake" "$root/patches/xerces-c" "$work/bin" "$work/archive" "$work/etc/apt/sources.list.d" \
  "$work/etc/apt/apt.conf.d"
cp "$source_dir"/scripts/{build-xerces,deb-src,debian-source.sh,build-run.sh,jobs.sh} "$root/scripts/"
cp "$source_dir/cmake/Hardening.cmake" "$root/cmake/"
# apt's sources already have the archive's deb-src entry: scripts/deb-src adds nothing
printf 'Dir::Etc "%s/etc/apt";\n' "$work" >"$work/apt.conf"
printf 'deb-src http://deb.debian.org/debian bookworm main\n' >"$work/etc/apt/sources.list"
export APT_CONFIG=$work/apt.conf STATE=$work REAL_NINJA=$(command -v ninja) REAL_MV=$(command -v mv)

# the uploads of the archive: VERSION, and the source file the patch changes
upload() {
  mkdir -p "$work/archive/$1/src" "$work/archive/$1/debian"
  echo "Copyright of xerces-c $1" >"$work/archive/$1/debian/copyright"
  echo "NOTICE of xerces-c $1" >"$work/archive/$1/NOTICE"
  cat >"$work/archive/$1/src/Hash.cpp"
}
upload 9.9-1 <<'EOF'
// the tables' hash
unsigned hash(const char* s) {
  unsigned h = 0;
  while (*s)
    h = h * 31 + *s++;
  return h;
}
EOF
# the function's first line moved on: the hunk applies only with fuzz
upload 9.9-2 <<'EOF'
// the tables' hash
unsigned hash(const char* s) noexcept {
  unsigned h = 0;
  while (*s)
    h = h * 31 + *s++;
  return h;
}
EOF
upload 9.9-3 <<'EOF'
// the tables' hash, of xerces-c 9.9-3
unsigned hash(const char* s) {
  unsigned h = 0;
  while (*s)
    h = h * 31 + *s++;
  return h;
}
EOF
# the project's series: the first patch keys the hash (its hunk clear of the line 9.9-2 changes), the
# second, on top of it, multiplies by MULTIPLIER (patch_with MULTIPLIER)
patches=$root/patches/xerces-c
printf '0001-keyed-hash.patch\n0002-multiplier.patch\n' >"$patches/series"
cat >"$patches/0001-keyed-hash.patch" <<'EOF'
Description: Key the hash

--- a/src/Hash.cpp
+++ b/src/Hash.cpp
@@ -3,5 +3,5 @@
   unsigned h = 0;
   while (*s)
-    h = h * 31 + *s++;
+    h = (h ^ key) * 31 + *s++;
   return h;
 }
EOF
patch_with() {
  cat >"$patches/0002-multiplier.patch" <<EOF
Description: Multiply by $1

--- a/src/Hash.cpp
+++ b/src/Hash.cpp
@@ -2,6 +2,6 @@
 unsigned hash(const char* s) {
   unsigned h = 0;
   while (*s)
-    h = (h ^ key) * 31 + *s++;
+    h = (h ^ key) * $1 + *s++;
   return h;
 }
EOF
}
patch_with 31

# apt: the lists name the version in $STATE/listed (none without it); offline, nothing is fetched
cat >"$work/bin/apt-cache" <<'EOF'
#!/usr/bin/env bash
echo "apt-cache $*" >>"$STATE/apt-calls"
[ -f "$STATE/listed" ] || { echo "E: You must put some 'deb-src' URIs in your sources.list" >&2; exit 100; }
printf 'Package: xerces-c\nVersion: %s\n\n' "$(cat "$STATE/listed")"
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STATE/apt-calls"
if [ -f "$STATE/offline" ]; then
  echo "Ign:1 http://deb.debian.org/debian bookworm/main xerces-c (dsc)"
  echo "E: Failed to fetch http://deb.debian.org/debian/pool/main/x/xerces-c/xerces-c.dsc  Temporary failure resolving 'deb.debian.org'" >&2
  exit 100
fi
[ "$1" = update ] && exit 0
version=${3#xerces-c=}
cp -r "$STATE/archive/$version" "xerces-c-${version%-*}"
EOF
# cmake: the configure notes the source and the words of its C flags as Ninja's command gives them to
# the compiler (a real Ninja, and sh), and runs java as Xerces-C's looks for Java (for its documents)
# unless told not to; the install puts its patched file as the library and a header;
# the compile, where $STATE/hold is, starts a "compiler" (which notes a SIGTERM it gets) and holds
# until $STATE/go is written
cat >"$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do
  case $1 in
    -S) src=$2; shift ;;
    -B) build=$2; shift ;;
    -DCMAKE_INSTALL_PREFIX=*) prefix=${1#*=} ;;
    -DCMAKE_C_FLAGS=*) flags=${1#*=} ;;
    -DCMAKE_DISABLE_FIND_PACKAGE_Java=ON) no_java=1 ;;
    -P) script=$2; shift ;;
    --build)
      [ ! -f "$STATE/build-fails" ] || { echo "ninja: build stopped: subcommand failed."; exit 1; }
      if [ -f "$STATE/hold" ]; then
        # the "compiler" ends with what it started, whichever way it is ended
        (trap 'kill $! 2>/dev/null; echo "$$" >"$STATE/compiler-ended"; exit 143' TERM; sleep 300 & wait) &
        echo $! >"$STATE/compiler"
        echo "$2" >"$STATE/holding"
        read -r _ <"$STATE/go"
        kill $!
        wait $! || true
      fi
      exit 0 ;;
  esac
  shift
done
if [ -n "${build-}" ]; then
  [ -n "${no_java-}" ] || java -version 2>/dev/null
  mkdir -p "$build/src" && echo "$src" >"$build/src/cmake_install.cmake"
  printf 'rule words\n  command = printf "%%s\\n" $FLAGS >$out\nbuild words: words\n  FLAGS = %s\n' "$flags" \
    >"$build/build.ninja"
  "$REAL_NINJA" -C "$build" words >/dev/null && cp "$build/words" "$STATE/words"
else
  src=$(cat "$script")
  mkdir -p "$prefix/lib" "$prefix/include/xercesc"
  cp "$src/src/Hash.cpp" "$prefix/lib/libxerces-c.a"
  cp "$src/src/Hash.cpp" "$prefix/include/xercesc/Hash.hpp"
fi
EOF
# java: notes its call (the real one leaves /tmp/hsperfdata_USER)
printf '#!/bin/sh\necho "java $*" >>"$STATE/java-calls"\n' >"$work/bin/java"
# c++: the version in $STATE/compiler-version
printf '#!/bin/sh\ncat "$STATE/compiler-version"\n' >"$work/bin/c++"
echo 12.2.0 >"$work/compiler-version"
# mv: the swap's second rename, of the new folder into its place, fails where $STATE/cut-fails is,
# and ends the script there (SIGKILL) where $STATE/cut-kills is; its first sends the script SIGTERM
# where $STATE/swap-signals is
cat >"$work/bin/mv" <<'EOF'
#!/usr/bin/env bash
[[ $2 != */xerces-c.old ]] || [ ! -f "$STATE/swap-signals" ] || kill -TERM $PPID
if [[ $1 == */xerces-c.new ]]; then
  [ ! -f "$STATE/cut-kills" ] || { kill -KILL $PPID; exit 1; }
  [ ! -f "$STATE/cut-fails" ] || { echo "mv: cannot move '$1' to '$2': Input/output error" >&2; exit 1; }
fi
exec "$REAL_MV" "$@"
EOF
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

script=$root/scripts/build-xerces
. "$source_dir/tests/scripts/script-runs.sh"
stand_in_sudo "$work/bin"
library=$root/build/xerces-c/prefix/lib/libxerces-c.a
stamp=$root/build/xerces-c/stamp
# whether a folder of a run is left beside build/xerces-c
left_beside() { [ -e "$root/build/xerces-c.new" ] || [ -e "$root/build/xerces-c.old" ]; }
# the series as it is now beside the library (prefix/share/doc/xerces-c/patches)
copied() { diff -r "$patches" "$root/build/xerces-c/prefix/share/doc/xerces-c/patches" >/dev/null; }
# rebuilt WHAT MULTIPLIER: the run built the library again, with the patch of MULTIPLIER, its last
# word that it did (its EXIT trap quiet), nothing of a library kept, the series copied
rebuilt() {
  multiplier=$2
  check "$1" '[ $rc = 0 ] && grep -qF "(h ^ key) * $multiplier" "$library" && ! left_beside && copied'
  check "$1" '[ "$(tail -1 "$work/said")" = "build-xerces: built xerces-c 9.9-3 (its Debian source with the patches of patches/xerces-c/series) into build/xerces-c/prefix" ]'
  check "$1" '! grep -q kept "$work/said"'
}

echo 9.9-1 >"$work/listed"
run
check "the first build" '[ $rc = 0 ] && grep -q "(h ^ key) \* 31" "$library" && grep -qF "built xerces-c 9.9-1" "$work/said"'
check "the first build: no java run" '[ ! -e "$work/java-calls" ]'
check "the first build" 'grep -qx 9.9-1 "$root/build/xerces-c/prefix/share/doc/xerces-c/version" && ! grep -q kept "$work/said" && copied'
printf '%s\n' "-ffile-prefix-map=$root/build/xerces-c.new/src/xerces-c-9.9=." "-ffile-prefix-map=$root/build/xerces-c.new/build=." \
  >"$work/words-expected"
check "the first build's prefix maps" 'cmp -s "$work/words" "$work/words-expected"'
cp "$library" "$work/library-9.9-1"
cp "$stamp" "$work/stamp-9.9-1"

# the lists cleaned and the network gone: nothing to do, and no apt-get
rm "$work/listed"
touch "$work/offline"
run
check "a current build without apt" '[ $rc = 0 ] && cmp -s "$library" "$work/library-9.9-1" && ! grep -q "^apt-get" "$work/apt-calls"'
check "a current build without apt" 'grep -qF "xerces-c 9.9-1 kept as built" "$work/said"'

# a newer upload listed, offline
echo 9.9-2 >"$work/listed"
run
check "an upload that cannot be fetched" '[ $rc != 0 ] && grep -qF "Temporary failure resolving" "$work/said"'
check "an upload that cannot be fetched" 'cmp -s "$library" "$work/library-9.9-1" && cmp -s "$stamp" "$work/stamp-9.9-1" && ! left_beside'
check "an upload that cannot be fetched" 'grep -qF "build/xerces-c/prefix holds what was built before (xerces-c 9.9-1), kept as it was" "$work/said"'

# online: the upload takes the series' second patch only with fuzz
rm "$work/offline"
run
check "a patch that needs fuzz" '[ $rc != 0 ] && grep -qF "0002-multiplier.patch does not apply exactly to xerces-c 9.9-2" "$work/said"'
check "a patch that needs fuzz" 'cmp -s "$library" "$work/library-9.9-1" && cmp -s "$stamp" "$work/stamp-9.9-1" && ! left_beside'

# an upload the patch fits, whose build fails
echo 9.9-3 >"$work/listed"
touch "$work/build-fails"
run
rm "$work/build-fails"
check "a build that fails" '[ $rc != 0 ] && grep -qF "the build of xerces-c 9.9-3 failed (build/xerces-c.log):" "$work/said"'
check "a build that fails" 'grep -qxF "ninja: build stopped: subcommand failed." "$work/said" && grep -qxF "ninja: build stopped: subcommand failed." "$root/build/xerces-c.log"'
check "a build that fails" 'cmp -s "$library" "$work/library-9.9-1" && cmp -s "$stamp" "$work/stamp-9.9-1" && ! left_beside'

# ... and one whose build succeeds replaces the library
run
check "an upload that fits" '[ $rc = 0 ] && grep -qF "xerces-c 9.9-3" "$library"'
rebuilt "an upload that fits" 31

# each input of the stamp changed: the library is built again, the version the same
patch_with 37
run
rebuilt "the second patch changed" 37
for changed in 0001-keyed-hash.patch series; do
  sed -i '1i # changed' "$patches/$changed"
  run
  rebuilt "$changed changed" 37
done
# the series' last line without a final newline: its patch is applied all the same
truncate -s -1 "$patches/series"
run
rebuilt "the series' last line without a final newline" 37
echo >>"$patches/series"
echo 12.3.0 >"$work/compiler-version"
run
rebuilt "the compiler changed" 37
check "the compiler changed" 'grep -qF "compiler=12.3.0 " "$stamp"'
echo "# hardened again" >>"$root/cmake/Hardening.cmake"
run
rebuilt "the hardening changed" 37
cp "$library" "$work/library"
# a series naming a patch that is not there
echo 0003-gone.patch >>"$patches/series"
run
sed -i '/^0003-gone.patch$/d' "$patches/series"
check "a patch of the series missing" '[ $rc != 0 ] && grep -qF "0003-gone.patch, which series names, is not beside it" "$work/said"'
check "a patch of the series missing" 'cmp -s "$library" "$work/library" && ! left_beside'
run
check "nothing changed" '[ $rc = 0 ] && [ ! -s "$work/said" ] && cmp -s "$library" "$work/library"'

# two runs at once: the first holds in its compile; the second waits for it, then finds the library
# built
echo 12.4.0 >"$work/compiler-version"
two_at_once
cp "$work/said-second" "$work/said"
check "two runs at once" '[ $rc_first = 0 ] && [ $rc_second = 0 ] && grep -qF "built xerces-c 9.9-3" "$work/said-first"'
check "two runs at once" 'grep -qF "another run is under way" "$work/said-second"'
check "two runs at once" '! grep -q "built\|kept" "$work/said-second" && grep -qF "compiler=12.4.0 " "$stamp"'
check "two runs at once" '! left_beside'

# a signal during the compile ends it and its compiler; the library built before stays
cp "$library" "$work/library"
cp "$stamp" "$work/stamp"
for signal in INT TERM HUP; do
  echo "12.5.$signal" >"$work/compiler-version"
  touch "$work/hold"
  start "$signal"
  await "$work/holding"
  kill -s $signal $started
  await_end $started
  cp "$work/said-$signal" "$work/said"
  check "SIG$signal in the compile" '[ $rc = $((128 + $(kill -l $signal))) ] && grep -qF "stopped by SIG$signal" "$work/said"'
  check "SIG$signal in the compile" '! runs "$(cat "$work/compiler")" && [ -f "$work/compiler-ended" ] && ! left_beside'
  check "SIG$signal in the compile" 'cmp -s "$library" "$work/library" && cmp -s "$stamp" "$work/stamp" && grep -qF "build/xerces-c/prefix holds what was built before (xerces-c 9.9-3), kept as it was" "$work/said"'
  rm -f "$work/hold" "$work/holding" "$work/compiler-ended"
done
rm "$work/go"

# a signal within the swap: the swap ends, then the run, saying the library is built
echo 12.5.1 >"$work/compiler-version"
touch "$work/swap-signals"
run
rm "$work/swap-signals"
check "a signal within the swap" '[ $rc = 143 ] && grep -qF "build/xerces-c/prefix holds what this run built (xerces-c 9.9-3)" "$work/said" && grep -qF "compiler=12.5.1 " "$stamp"'
check "a signal within the swap" '! left_beside && ! grep -q kept "$work/said"'
cp "$library" "$work/library"
cp "$stamp" "$work/stamp"

# the swap ended between its renames: the next run takes the library built before back
echo 12.6.0 >"$work/compiler-version"
touch "$work/cut-kills"
run
rm "$work/cut-kills"
check "a swap cut short" '[ $rc = 137 ] && [ ! -e "$root/build/xerces-c" ] && cmp -s "$root/build/xerces-c.old/prefix/lib/libxerces-c.a" "$work/library"'
touch "$work/offline"
run
rm "$work/offline"
check "the run after a swap cut short" '[ $rc != 0 ] && grep -qF "build/xerces-c.old, left by a run ended within its swap, is build/xerces-c again" "$work/said"'
check "the run after a swap cut short" 'cmp -s "$library" "$work/library" && grep -qF "build/xerces-c/prefix holds what was built before (xerces-c 9.9-3), kept as it was" "$work/said"'
# ... or failing there: the failing run takes it back itself
touch "$work/cut-fails"
run
rm "$work/cut-fails"
check "a swap failing" '[ $rc != 0 ] && cmp -s "$library" "$work/library" && cmp -s "$stamp" "$work/stamp" && grep -qF "build/xerces-c/prefix holds what was built before (xerces-c 9.9-3), kept as it was" "$work/said"'
check "a swap failing" '[ ! -e "$root/build/xerces-c.old" ]'

# the library instrumented by ThreadSanitizer: built into a folder of its own, with the flag and a
# stamp of its own, the library beside it left as it was; another sanitizer is refused before any work
cp "$library" "$work/library"
cp "$stamp" "$work/stamp"
MIRT_XERCES_SANITIZE=thread run
tsan=$root/build/xerces-c-thread
check "the instrumented library" '[ $rc = 0 ] && grep -qF "(h ^ key) * 37" "$tsan/prefix/lib/libxerces-c.a" && grep -qF " sanitize=thread " "$tsan/stamp"'
check "the instrumented library" 'grep -qxF -- "-fsanitize=thread" "$work/words" && [ ! -e "$tsan.new" ]'
check "the instrumented library" '[ "$(tail -1 "$work/said")" = "build-xerces: built xerces-c 9.9-3 (its Debian source with the patches of patches/xerces-c/series) into build/xerces-c-thread/prefix" ]'
check "the instrumented library" 'cmp -s "$library" "$work/library" && cmp -s "$stamp" "$work/stamp"'
MIRT_XERCES_SANITIZE=thread run
check "the instrumented library, built" '[ $rc = 0 ] && ! grep -q built "$work/said"'
MIRT_XERCES_SANITIZE=address run
check "another sanitizer" '[ $rc = 2 ] && grep -qxF "build-xerces: MIRT_XERCES_SANITIZE=\"address\" is not thread (nor empty)" "$work/said"'

left=$(left_running)
check "no run escalated, nothing is left running ($left)" '[ ! -e "$work/sudo-calls" ] && [ -z "$left" ]'
rm -rf "$work"
exit $failed
