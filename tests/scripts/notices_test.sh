#!/usr/bin/env bash
# The notice check of scripts/package (scripts/notices.sh) on a library built from its source whose
# prefix lies in a folder with blanks and Cyrillic letters: notices that quote its copyright file,
# its NOTICE and its patch pass; notices that lack any one of them (or its version), or a NOTICE that
# holds no line to quote, fail naming it.
#   notices_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
built="$work/папка с пробелом/xerces-c/prefix"
doc=$built/share/doc/xerces-c
mkdir -p "$doc" "$built/lib"
touch "$built/lib/libxerces-c.a"
echo lib/libxerces-c.a >"$doc/files"
echo 9.9-1 >"$doc/version"
printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: xerces-c\n' >"$doc/copyright"
printf '\n   Apache Xerces-C\n   Copyright 1999-2022 The Apache Software Foundation\n' >"$doc/NOTICE"
printf 'The keyed hash of the tables of Xerces-C.\n--- a/src/Hash.cpp\n' >"$doc/xerces-c-keyed-hash.patch"
echo "$built/lib/libxerces-c.a" >"$work/linked"

. "$source_dir/scripts/notices.sh"
fail() {
  echo "$*" >&2
  exit 1
}

failed=0
# notices_case NAME EXPECTED LEFT-OUT [NOTICE]: the notices without the line LEFT-OUT (none: "-"),
# with NOTICE as the library's; EXPECTED the check's message (passing: "")
notices_case() {
  local name=$1 expected=$2 left=$3 said rc=0
  {
    echo "  xerces-c 9.9-1 (its Debian source), modified by mirt-checker, with its copyright file:"
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Apache Xerces-C"
    echo "The keyed hash of the tables of Xerces-C."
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
notices_case "the patch not described" "do not say what xerces-c-keyed-hash.patch changes in xerces-c" \
  "The keyed hash of the tables of Xerces-C."
notices_case "the NOTICE without a line to quote" "do not quote $doc/NOTICE of xerces-c" - "   --- "
notices_case "the version not named" "lack xerces-c 9.9-1" "  xerces-c 9.9-1 (its Debian source), modified by mirt-checker, with its copyright file:"

rm -rf "$work"
exit $failed
