#!/usr/bin/env bash
# The notice check of scripts/package (scripts/notices.sh) on a library built from its source whose
# prefix lies in a folder with blanks and Cyrillic letters: notices that quote its copyright file,
# its NOTICE and name its series of patches, saying what each changes in the series' order, pass;
# notices that lack any one of them (or its version, or the series' name), that give the patches in
# another order, or a NOTICE that holds no line to quote, fail naming it.
#   notices_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
built="$work/папка с пробелом/xerces-c/prefix"
doc=$built/share/doc/xerces-c
mkdir -p "$doc/patches" "$built/lib"
touch "$built/lib/libxerces-c.a"
echo lib/libxerces-c.a >"$doc/files"
echo 9.9-1 >"$doc/version"
printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: xerces-c\n' >"$doc/copyright"
printf '\n   Apache Xerces-C\n   Copyright 1999-2022 The Apache Software Foundation\n' >"$doc/NOTICE"
printf '0001-keyed-hash.patch\n0002-element-pool-key.patch\n' >"$doc/patches/series"
printf 'Description: Key the hash of the tables\n Why.\nForwarded: no\n\n--- a/src/Hash.cpp\n' \
  >"$doc/patches/0001-keyed-hash.patch"
printf 'Description: File an element by its namespace too\n Why.\nForwarded: no\n\n--- a/src/Pool.c\n' \
  >"$doc/patches/0002-element-pool-key.patch"
echo "$built/lib/libxerces-c.a" >"$work/linked"

. "$source_dir/scripts/notices.sh"
fail() {
  echo "$*" >&2
  exit 1
}

failed=0
# notices_case NAME EXPECTED LEFT-OUT [NOTICE]: the notices without the line LEFT-OUT (none: "-"),
# with NOTICE as the library's; EXPECTED the check's message (passing: ""). SWAPPED=yes gives the
# patches in the other order.
notices_case() {
  local name=$1 expected=$2 left=$3 said rc=0 patches
  patches=("0001-keyed-hash.patch: Key the hash of the tables"
           "0002-element-pool-key.patch: File an element by its namespace too")
  [ "${SWAPPED-}" != yes ] || patches=("${patches[1]}" "${patches[0]}")
  {
    echo "  xerces-c 9.9-1 (its Debian source), modified by mirt-checker, with its copyright file:"
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Apache Xerces-C"
    echo "xerces-c as mirt-checker changed it: the 2 patches of the series"
    echo "patches/xerces-c/series of mirt-checker's source, applied in this order to its Debian"
    printf '%s\n' "${patches[@]}"
  } | grep -vxF -- "$left" >"$work/notices"
  if [ $# -gt 3 ]; then
    cp "$doc/NOTICE" "$work/NOTICE"
    printf '%s\n' "$4" >"$doc/NOTICE"
  fi
  said=$( (built_notices "the package" "$work/notices") 2>&1) || rc=$?
  [ $# -le 3 ] || mv "$work/NOTICE" "$doc/NOTICE"
  if [ -z "$expected" ] && { [ $rc != 0 ] || [ -n "$said" ]; }; then
    echo "$name: the check failed: $said" >&2
    failed=1
  elif [ -n "$expected" ] && { [ $rc = 0 ] || [[ $said != *"$expected"* ]]; }; then
    echo "$name: the check did not fail with \"$expected\" (exit code $rc): $said" >&2
    failed=1
  fi
}
notices_case "every notice quoted" "" -
notices_case "the copyright file not quoted" "do not quote $doc/copyright of xerces-c" \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
notices_case "the NOTICE not quoted" "do not quote $doc/NOTICE of xerces-c" "Apache Xerces-C"
notices_case "the series not named" "do not name patches/xerces-c/series" \
  "patches/xerces-c/series of mirt-checker's source, applied in this order to its Debian"
notices_case "the first patch not described" "do not say what 0001-keyed-hash.patch changes in xerces-c" \
  "0001-keyed-hash.patch: Key the hash of the tables"
notices_case "the second patch not described" "do not say what 0002-element-pool-key.patch changes in xerces-c" \
  "0002-element-pool-key.patch: File an element by its namespace too"
SWAPPED=yes notices_case "the patches out of the series' order" \
  "do not give 0002-element-pool-key.patch of xerces-c in the order of its series" -
notices_case "the NOTICE without a line to quote" "do not quote $doc/NOTICE of xerces-c" - "   --- "
notices_case "the version not named" "lack xerces-c 9.9-1" "  xerces-c 9.9-1 (its Debian source), modified by mirt-checker, with its copyright file:"

rm -rf "$work"
exit $failed
