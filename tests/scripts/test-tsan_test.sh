#!/usr/bin/env bash
# scripts/test-tsan in a copy of the scripts whose path holds a blank and Cyrillic letters, with
# scripts/build-xerces and CMake stood in for (the stand-in builds the library each
# MIRT_XERCES_SANITIZE names into its own folder, beside the plain one of the set-up; the build
# links the library of the prefix it was configured with into a test program that says which it is):
# the concurrency tests run built with ThreadSanitizer over the library instrumented by it, not over
# the plain one.
#   test-tsan_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом"
mkdir -p "$root/scripts" "$work/bin" "$root/build/xerces-c/prefix/lib"
cp "$source_dir"/scripts/{test-tsan,tsan-suppressions.txt,jobs.sh,utf8-locale.sh} "$root/scripts/"
# the set-up's plain library
echo "xerces-c, plain" >"$root/build/xerces-c/prefix/lib/libxerces-c.a"
cat >"$root/scripts/build-xerces" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
sanitize=${MIRT_XERCES_SANITIZE:-}
prefix="$(dirname "$0")/../build/xerces-c${sanitize:+-$sanitize}/prefix"
mkdir -p "$prefix/lib"
echo "xerces-c, ${sanitize:-plain}" >"$prefix/lib/libxerces-c.a"
EOF
# cmake: the configure notes its options in the build folder, the build makes the test program, which
# says the library it links and the sanitizer it is built with
cat >"$work/bin/cmake" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
if [ "$1" = --build ]; then
  build=$2
  . "$build/options"
  mkdir -p "$build/tests"
  printf '#!/bin/sh\necho "sanitizer %s, %s"\n' "$sanitize" "$(cat "$prefix/lib/libxerces-c.a")" >"$build/tests/mirt_tests"
  chmod +x "$build/tests/mirt_tests"
  exit 0
fi
build= sanitize= prefix=
while [ $# -gt 0 ]; do
  case $1 in
    -B) build=$2; shift ;;
    -DMIRT_SANITIZE=*) sanitize=${1#*=} ;;
    -DMIRT_XERCES_PREFIX=*) prefix=${1#*=} ;;
  esac
  shift
done
mkdir -p "$build"
printf 'sanitize=%q prefix=%q\n' "$sanitize" "${prefix:-$PWD/build/xerces-c/prefix}" >"$build/options"
EOF
chmod +x "$work/bin/cmake" "$root/scripts/build-xerces"
export PATH="$work/bin:$PATH"

failed=0
rc=0
said=$(MIRT_JOBS=2 "$root/scripts/test-tsan" 2>&1) || rc=$?
if [ $rc != 0 ] || [ "$said" != "sanitizer thread, xerces-c, thread" ]; then
  echo "scripts/test-tsan: exit code $rc, its tests not over the instrumented library: $said" >&2
  failed=1
fi
rm -rf "$work"
exit $failed
