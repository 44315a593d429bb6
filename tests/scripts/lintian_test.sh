#!/usr/bin/env bash
# lintian's check of scripts/package (scripts/lintian.sh) through the real lintian, on a package with
# a lintian override (which lintian reads from its work) in a clone's build folder under a folder of
# Cyrillic letters with a blank, in an empty environment (no locale, C.UTF-8, a Russian locale), with
# TMPDIR a folder of such letters, or unset: a clean package passes, saying nothing; one whose
# override names no tag fails with lintian's finding; a file that is no package fails saying that
# lintian failed in itself, not as findings. Every run leaves nothing beside the folder of Cyrillic
# letters, in TMPDIR, or in /tmp (the folder of lintian's work removed). Skipped (77) where lintian
# is not installed.
#   lintian_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
command -v lintian >/dev/null || { echo "lintian_test: skipped: lintian is not installed (scripts/setup installs it)" >&2; exit 77; }
rm -rf "$work"
top="$work/Отчёты 2026"
build=$top/src/build
tmp="$top/временные файлы"
mkdir -p "$build/packages" "$tmp"
touch "$work/said"

# the package hello-probe: a script with its manual page, copyright file, changelog and override
# ($1), built as root's into $2
package() {
  local tree=$work/tree
  rm -rf "$tree"
  mkdir -p "$tree/DEBIAN" "$tree/usr/bin" "$tree/usr/share/doc/hello-probe" "$tree/usr/share/man/man1" \
    "$tree/usr/share/lintian/overrides"
  printf '#!/bin/sh\necho hello\n' >"$tree/usr/bin/hello-probe"
  cat >"$tree/DEBIAN/control" <<'EOF'
Package: hello-probe
Version: 1.0
Architecture: all
Maintainer: Probe Maintainer <probe@example.org>
Section: utils
Priority: optional
Description: probe package for a test of lintian's check
 A package that prints hello, made for a test of the package script.
EOF
  cat >"$tree/usr/share/doc/hello-probe/copyright" <<'EOF'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: hello-probe

Files: *
Copyright: 2026 Probe Maintainer
License: MIT
 Permission is hereby granted, free of charge, to any person obtaining a copy.
EOF
  printf 'hello-probe (1.0) stable; urgency=medium\n\n  * Initial.\n\n -- Probe Maintainer <probe@example.org>  Thu, 01 Jan 2026 00:00:00 +0000\n' |
    gzip -9n >"$tree/usr/share/doc/hello-probe/changelog.gz"
  printf '.TH HELLO-PROBE 1\n.SH NAME\nhello-probe \\- prints hello\n.SH DESCRIPTION\nPrints hello.\n' |
    gzip -9n >"$tree/usr/share/man/man1/hello-probe.1.gz"
  echo "hello-probe: $1" >"$tree/usr/share/lintian/overrides/hello-probe"
  chmod -R u=rwX,go=rX "$tree"
  chmod 755 "$tree/usr/bin/hello-probe"
  dpkg-deb --root-owner-group -b "$tree" "$2" >/dev/null
  rm -rf "$tree"
}
package binary-without-manpage "$build/packages/hello-probe_1.0_all.deb"
package no-such-tag-of-lintian "$build/packages/hello-probe-alien_1.0_all.deb"
head -c 4096 /dev/zero >"$build/packages/not-a-package.deb"

. "$source_dir/scripts/lintian.sh"
failed=0
# lintian_case NAME DEB EXPECTED [VARIABLE=VALUE...]: lintian's check of DEB (in build/packages/) in
# an empty environment but the variables given, from the clone's folder, as scripts/package runs it:
# it passes saying nothing (EXPECTED ""), or fails in one line of the script's that holds EXPECTED
lintian_case() {
  local name=$1 deb=build/packages/$2 expected=$3 rc=0 run beside left
  shift 3
  run=$(mktemp -d -p "$build" package.XXXXXX)
  beside=$(ls -A "$work"; ls -A "$top")
  (cd "$top/src" && env -i PATH=/usr/bin:/bin "$@" bash -c '
    set -euo pipefail
    . "$1/scripts/lintian.sh"
    fail() { echo "scripts/package: $*" >&2; exit 1; }
    step() { "$@"; }
    work=$2
    lintian_check "$3"' lintian_case "$source_dir" "$run" "$deb") >"$work/said" 2>&1 || rc=$?
  left=$( [ "$(ls -A "$work"; ls -A "$top")" = "$beside" ] || echo "beside the folder: $(ls -A "$work" "$top" | tr '\n' ' ')"
          find "$tmp" -mindepth 1 -printf 'TMPDIR: %P\n'
          find /tmp -maxdepth 1 -name "$(_lintian_name "$run").*" -printf '/tmp: %P\n' 2>/dev/null)
  if [ -z "$expected" ]; then
    [ $rc = 0 ] && [ ! -s "$work/said" ] || { echo "$name: exit code $rc, said:" >&2; cat "$work/said" >&2; failed=1; }
  elif [ $rc != 1 ] || [ "$(grep -c '^scripts/package: ' "$work/said")" != 1 ] || ! grep -qF -- "$expected" "$work/said"; then
    echo "$name: exit code $rc, not \"$expected\"; said: $(tail -8 "$work/said")" >&2
    failed=1
  fi
  [ -z "$left" ] || { echo "$name: left $left" >&2; failed=1; }
  rm -rf "$run"
}
for environment in "" LANG=C.UTF-8 LANG=ru_RU.UTF-8; do
  lintian_case "a clean package, TMPDIR of Cyrillic letters, ${environment:-no locale}" hello-probe_1.0_all.deb "" \
    TMPDIR="$tmp" $environment
done
lintian_case "a clean package, TMPDIR unset" hello-probe_1.0_all.deb ""
lintian_case "a package with an error" hello-probe-alien_1.0_all.deb \
  "lintian finds errors or warnings in build/packages/hello-probe-alien_1.0_all.deb" TMPDIR="$tmp"
grep -q '^E: hello-probe: alien-tag no-such-tag-of-lintian' "$work/said" ||
  { echo "a package with an error: lintian's finding not said: $(cat "$work/said")" >&2; failed=1; }
lintian_case "a file that is no package" not-a-package.deb \
  "lintian failed in itself (exit code 1) on build/packages/not-a-package.deb, no finding of the package" TMPDIR="$tmp"

rm -rf "$work"
exit $failed
