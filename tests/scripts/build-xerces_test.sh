#!/usr/bin/env bash
# scripts/build-xerces in a copy of the scripts, with apt and cmake stood in for (the "library" is the
# patched source file): a run whose stamp matches keeps the library with apt's lists gone and apt
# unreachable; a newer upload that cannot be fetched, or to which the patch applies only with fuzz,
# leaves the library built before as it was and says why (apt's own words, the version); one that
# fits replaces it.
#   build-xerces_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
root="$work/проект с пробелом"
mkdir -p "$root/scripts" "$root/cmake" "$root/patches" "$work/bin" "$work/archive" "$work/etc/apt/sources.list.d" \
  "$work/etc/apt/apt.conf.d"
cp "$source_dir"/scripts/{build-xerces,deb-src,debian-source.sh,jobs.sh} "$root/scripts/"
cp "$source_dir/cmake/Hardening.cmake" "$root/cmake/"
# apt's sources already have the archive's deb-src entry: scripts/deb-src adds nothing
printf 'Dir::Etc "%s/etc/apt";\n' "$work" >"$work/apt.conf"
printf 'deb-src http://deb.debian.org/debian bookworm main\n' >"$work/etc/apt/sources.list"
export APT_CONFIG=$work/apt.conf STATE=$work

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
cat >"$root/patches/xerces-c-keyed-hash.patch" <<'EOF'
--- a/src/Hash.cpp
+++ b/src/Hash.cpp
@@ -2,6 +2,6 @@
 unsigned hash(const char* s) {
   unsigned h = 0;
   while (*s)
-    h = h * 31 + *s++;
+    h = (h ^ key) * 31 + *s++;
   return h;
 }
EOF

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
# cmake: the configure notes the source, the install puts its patched file as the library and a header
cat >"$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
while [ $# -gt 0 ]; do
  case $1 in
    -S) src=$2; shift ;;
    -B) build=$2; shift ;;
    -DCMAKE_INSTALL_PREFIX=*) prefix=${1#*=} ;;
    -P) script=$2; shift ;;
    --build) exit 0 ;;
  esac
  shift
done
if [ -n "${build-}" ]; then
  mkdir -p "$build/src" && echo "$src" >"$build/src/cmake_install.cmake"
else
  src=$(cat "$script")
  mkdir -p "$prefix/lib" "$prefix/include/xercesc"
  cp "$src/src/Hash.cpp" "$prefix/lib/libxerces-c.a"
  cp "$src/src/Hash.cpp" "$prefix/include/xercesc/Hash.hpp"
fi
EOF
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

failed=0
check() {
  if ! eval "$2"; then
    echo "$1: not so: $2" >&2
    echo "  said: $(sed 's/^/  /' "$work/said")" >&2
    failed=1
  fi
}
# run STEP: scripts/build-xerces, its exit code in $rc and its output in $work/said
run() {
  rm -f "$work/apt-calls"
  touch "$work/apt-calls"
  rc=0
  "$root/scripts/build-xerces" >"$work/said" 2>&1 || rc=$?
}
library=$root/build/xerces-c/prefix/lib/libxerces-c.a

echo 9.9-1 >"$work/listed"
run
check "the first build" '[ $rc = 0 ] && grep -q "(h ^ key) \* 31" "$library" && grep -qF "built xerces-c 9.9-1" "$work/said"'
check "the first build" 'grep -qx 9.9-1 "$root/build/xerces-c/prefix/share/doc/xerces-c/version"'
cp "$library" "$work/library-9.9-1"
cp "$root/build/xerces-c/stamp" "$work/stamp-9.9-1"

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
check "an upload that cannot be fetched" 'cmp -s "$library" "$work/library-9.9-1" && cmp -s "$root/build/xerces-c/stamp" "$work/stamp-9.9-1"'
check "an upload that cannot be fetched" 'grep -qF "xerces-c 9.9-1, is kept" "$work/said"'

# online: the upload takes the patch only with fuzz
rm "$work/offline"
run
check "a patch that needs fuzz" '[ $rc != 0 ] && grep -qF "does not apply exactly to xerces-c 9.9-2" "$work/said"'
check "a patch that needs fuzz" 'cmp -s "$library" "$work/library-9.9-1" && cmp -s "$root/build/xerces-c/stamp" "$work/stamp-9.9-1"'

# an upload the patch fits replaces the library
echo 9.9-3 >"$work/listed"
run
check "an upload that fits" '[ $rc = 0 ] && grep -qF "xerces-c 9.9-3" "$library" && grep -q "(h ^ key) \* 31" "$library"'
check "an upload that fits" 'grep -qF "built xerces-c 9.9-3" "$work/said" && [ -z "$(ls -d "$root/build/xerces-c."* 2>/dev/null)" ]'

rm -rf "$work"
exit $failed
