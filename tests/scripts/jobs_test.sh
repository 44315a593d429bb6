#!/usr/bin/env bash
# Every script that takes MIRT_JOBS (those of scripts/, bench/run, fuzz/run that name it) refuses a
# value that is no positive integer, or more than the tools take (2147483647; a value that wraps
# around in 64 bits to less too), at once, itself: one line naming the script (bench/run, not run),
# the variable and its value in quotes (a blank shows) and that most, an error, not
# one command run (the commands that do work, apt, dpkg, the compilers, CMake, Ninja, Wine, stood in
# for, note each call); fuzz/run so its FUZZ_JOBS and FUZZ_BUILD_JOBS. A positive integer up to that
# most, or none, is taken.
#   jobs_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
mkdir -p "$work/bin" "$work/build-windows"
for command in apt-get apt-cache dpkg-query sudo cmake ctest cpack ninja c++ g++ clang++ x86_64-w64-mingw32-g++-posix \
               wine wine64 wineserver taskset flock; do
  printf '#!/bin/sh\necho "%s $*" >>"$STATE/calls"\nexit 1\n' "$command" >"$work/bin/$command"
done
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" STATE=$work BUILD_DIR=$work/build-windows MIRT_LOG_DIR=$work/logs

scripts=$(cd "$source_dir" && grep -l MIRT_JOBS scripts/* bench/run fuzz/run | grep -vx scripts/jobs.sh)
failed=0
# refused SCRIPT NAME VALUE
refused() {
  local said rc=0
  rm -f "$work/calls"
  said=$(env "$2=$3" "$source_dir/$1" 2>&1) || rc=$?
  if [ $rc = 0 ] || [ "$(wc -l <<<"$said")" != 1 ] || [[ $said != "${1#scripts/}: $2=\"$3\" is no positive integer of at most 2147483647 "* ]] ||
     [ -e "$work/calls" ]; then
    echo "$1 with $2=\"$3\": exit code $rc, said: $said; ran: $(cat "$work/calls" 2>/dev/null | tr '\n' ';')" >&2
    failed=1
  fi
}
for script in $scripts; do
  for value in 0 -1 abc 1.5 "2 3" " 4" 4x 2147483648 99999999999999999999 18446744073709551617; do
    refused "$script" MIRT_JOBS "$value"
  done
done
for name in FUZZ_JOBS FUZZ_BUILD_JOBS; do
  refused fuzz/run "$name" 0
  refused fuzz/run "$name" abc
  refused fuzz/run "$name" 2147483648
done
[ "$(wc -w <<<"$scripts")" -ge 10 ] || { echo "only these scripts name MIRT_JOBS: $scripts" >&2; failed=1; }

# taken: the number, or every core where it is unset or empty
for value in 1 12 2147483647 "" -; do
  jobs=$( if [ "$value" = - ]; then unset MIRT_JOBS; else export MIRT_JOBS=$value; fi
          . "$source_dir/scripts/jobs.sh" && echo "$jobs") ||
    { echo "MIRT_JOBS=\"$value\" is refused" >&2; failed=1; continue; }
  expected=$value
  [[ $value =~ ^[0-9]+$ ]] || expected=$(nproc)
  [ "$jobs" = "$expected" ] || { echo "MIRT_JOBS=\"$value\" gives $jobs jobs, not $expected" >&2; failed=1; }
done

rm -rf "$work"
exit $failed
