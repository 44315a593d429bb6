#!/usr/bin/env bash
# scripts/package in a copy of the scripts on a build of a fixture, with cpack, fakeroot, lintian,
# dpkg-query, Ninja, the build and the checker stood in for (cpack packs a fixture tree, each member
# root's under fakeroot and the packer's without, as libarchive does), in a folder whose name holds
# blanks, a quote and a $: packages that hold what they must pass, saying nothing on the error
# stream and leaving nothing in the temporary folder (lintian's files); each of these fails, naming
# why: a member of the .tar.gz or of the .deb that is not root's (by number, by name or both), a file
# that holds the build folder's path, lintian's error, lintian's own failure (said as such also beside
# findings, and findings with another exit code than theirs), a second packing that differs, an English
# manual page that holds more than ASCII or draws a warning from groff, a Russian one that is missing
# from the .deb, lacks an option of the help (one a longer option begins with) or a section, has a
# heading (a quoted one too) or its NAME line in English or draws a warning from groff, a document a user needs that is
# missing or not the source's, README's install line where it would change the folders of the prefix
# that exist, its line for one user where it fails on an account that has no ~/.local, its line of
# the .deb where it names another, and its removal lines where one leaves what the install made in
# a prefix (the folder of the documents, files of a path with a blank) or names another archive, or
# where the line for one user or that of cmake --install for the machine is missing. A run ended by
# SIGKILL (in its install, before and after its list; in lintian) or SIGTERM is taken back by its
# next run, or by itself: the user's list of an install as it was, no list of the killed run's
# install, its folder removed and nothing of it left running.
#   package_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
root="$work/проект с пробелом, 'кавычкой' и \$HOME"
build=$root/build
built=$build/xerces-c/prefix
mkdir -p "$root/scripts" "$root/packaging/third-party" "$root/resources" "$root/src" "$root/docs" "$work/bin" "$work/system" \
  "$work/tmp" "$built/lib" "$built/share/doc/xerces-c" "$build/src/CMakeFiles/mirt-checker.dir/app"
cp "$source_dir"/scripts/{package,jobs.sh,utf8-locale.sh,notices.sh,lintian.sh,debian-source.sh,build-run.sh} "$root/scripts/"
cp "$source_dir/README.md" "$root/"
export STATE=$work
# the archive README's install lines unpack
tgz_name=$(grep -m1 -oE '^    .*tar -xzf build/packages/[^ ]+\.tar\.gz' "$root/README.md" | sed 's,^.*/,,')

# --- the sources the checks read ---------------------------------------------------------------
cat >"$root/packaging/README.md" <<'EOF'
# mirt-checker

## Exit codes
- `0`: every report checked
- `2`: a report could not be checked

## Licence
EOF
printf '# Using mirt-checker\n\nThe options.\n' >"$root/docs/usage.md"
printf '# The input mirt-checker refuses\n\nThe bounds.\n' >"$root/docs/refused-input.md"
printf 'resources/schema/signature.xsd\tthe signature schema\tW3C\tW3C\n' >"$root/packaging/third-party/in-tree.tsv"
printf 'W3C SOFTWARE NOTICE AND LICENSE\n' >"$root/packaging/third-party/W3C.txt"
mkdir -p "$root/resources/schema"
printf '<!--\n  Copyright 2001 The Internet Society and W3C\n-->\n<schema/>\n' >"$root/resources/schema/signature.xsd"
printf 'log:\n  dir: ${MIRT_LOG_DIR:logs}\n' >"$root/resources/application.yaml"
printf 'auto debug = environmentVariable("MIRT_DEBUG_LOGS");\n' >"$root/src/Debug.cpp"

# --- the build: the checker, what its linker read, the library built from its source ------------
printf 'MIRT_XERCES_PREFIX:PATH=%s\n' "$built" >"$build/CMakeCache.txt"
touch "$build/src/CMakeFiles/mirt-checker.dir/app/main.cpp.o" "$built/lib/libxerces-c.a" "$work/system/libz.so.1"
printf 'mirt-checker: \\\n  x\n\nsrc/CMakeFiles/mirt-checker.dir/app/main.cpp.o:\n\nxerces-c/prefix/lib/libxerces-c.a:\n\n%s:\n' \
  "$work/system/libz.so.1" >"$build/mirt-checker.linked"
doc=$built/share/doc/xerces-c
echo lib/libxerces-c.a >"$doc/files"
echo 9.9-1 >"$doc/version"
printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: xerces-c\n' >"$doc/copyright"
printf '   Apache Xerces-C\n' >"$doc/NOTICE"
cat >"$build/mirt-checker" <<'EOF'
#!/bin/sh
# Copyright 2001 The Internet Society and W3C
printf 'Usage: mirt-checker [-h] [-i=<input>]\n  -i, --in=<input>   the report\n  -h, --help         this help\n'
EOF
chmod +x "$build/mirt-checker"

# --- what the packages hold ---------------------------------------------------------------------
staging=$work/staging
notices=$(cat <<'EOF'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
 xerces-c 9.9-1 (Xerces-C++), modified by mirt-checker, linked statically: Apache-2.0
 zlib 1:1.2.13 (zlib), a shared library: Zlib
zlib 1:1.2.13 (zlib), a shared library: Zlib
resources/schema/signature.xsd: W3C, W3C SOFTWARE NOTICE AND LICENSE
Apache Xerces-C

Files: usr/bin/mirt-checker
License: Apache-2.0 and Zlib

License: Zlib
 zlib 1:1.2.13 (zlib), a shared library: Zlib; the copyright file of its Debian package:
EOF
)
page=$(cat <<'EOF'
.TH MIRT-CHECKER 1
.SH NAME
mirt-checker \- checks reports
.SH OPTIONS
.TP
\fB\-i\fR, \fB\-\-in\fR=\fIinput\fR
the report to check
.TP
\fB\-h\fR, \fB\-\-help\fR
the help
.TP
\fB\-\-debug\-logs\fR
the debug logs
.SH "EXIT STATUS"
.TP
.B 0
every report checked
.TP
.B 2
a report could not be checked
.SH ENVIRONMENT
.TP
.B MIRT_LOG_DIR
the log's folder
.TP
.B MIRT_DEBUG_LOGS
the debug logs
.SH FILES
logs/mirt-checker.log
EOF
)
ru_page=$(cat <<'EOF'
.TH MIRT-CHECKER 1
.SH ИМЯ
mirt-checker \- проверяет отчёты
.SH ПАРАМЕТРЫ
.TP
\fB\-i\fR, \fB\-\-in\fR=\fIinput\fR
проверяемый отчёт
.TP
\fB\-h\fR, \fB\-\-help\fR
справка
.TP
\fB\-\-debug\-logs\fR
подробный журнал
.SH "КОД ВЫХОДА"
.TP
.B 0
отчёты проверены
.TP
.B 2
отчёт не проверен
.SH ОКРУЖЕНИЕ
.TP
.B MIRT_LOG_DIR
папка журнала
.TP
.B MIRT_DEBUG_LOGS
подробный журнал
.SH ФАЙЛЫ
logs/mirt-checker.log
EOF
)
tgz_tree=$staging/tgz/${tgz_name%.tar.gz}
mkdir -p "$tgz_tree/bin" "$tgz_tree/share/man/man1" "$tgz_tree/share/man/ru/man1" "$tgz_tree/share/doc/mirt-checker"
cp "$build/mirt-checker" "$tgz_tree/bin/"
gzip -9n <<<"$page" >"$tgz_tree/share/man/man1/mirt-checker.1.gz"
gzip -9n <<<"$ru_page" >"$tgz_tree/share/man/ru/man1/mirt-checker.1.gz"
cp "$root/packaging/README.md" "$root/docs/usage.md" "$root/docs/refused-input.md" "$tgz_tree/share/doc/mirt-checker/"
echo "Apache License" >"$tgz_tree/share/doc/mirt-checker/LICENSE.txt"
echo "$notices" >"$tgz_tree/share/doc/mirt-checker/THIRD-PARTY-NOTICES.txt"
deb_tree=$staging/deb
mkdir -p "$deb_tree/usr/bin" "$deb_tree/usr/share/man" "$deb_tree/usr/share/doc/mirt-checker" "$staging/control"
cp "$build/mirt-checker" "$deb_tree/usr/bin/"
cp -r "$tgz_tree/share/man/." "$deb_tree/usr/share/man/"
echo "$notices" >"$deb_tree/usr/share/doc/mirt-checker/copyright"
echo "mirt-checker (0.1.2) stable; urgency=medium" | gzip -9n >"$deb_tree/usr/share/doc/mirt-checker/changelog.gz"
for doc in "$root/packaging/README.md" "$root/docs/usage.md" "$root/docs/refused-input.md"; do
  gzip -9n <"$doc" >"$deb_tree/usr/share/doc/mirt-checker/${doc##*/}.gz"
done
printf 'Package: mirt-checker\nVersion: 0.1.2\nArchitecture: amd64\n' >"$staging/control/control"

# --- the stand-ins ------------------------------------------------------------------------------
# cpack: the .tar.gz and the .deb of the fixture tree (in packages/, or -B DIR), each member owned by
# root under fakeroot, else by the packer, and the member named in $STATE/other-owner by the owner
# given there ("UID NAME MEMBER"); what it packs takes the folder it packs in where
# $STATE/path-packed is, the time of the packing where $STATE/unsteady is; CPackDeb's words on the
# error stream; it holds no lock (no_lock, below)
cat >"$work/bin/cpack" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
. "$STATE/hold.sh"
no_lock cpack
out=$PWD/packages
[ "${1-}" != -B ] || out=$2
mkdir -p "$out"
if [ -n "${FAKEROOTKEY-}" ]; then owner="0 root"; else owner="$(id -u) $(id -un)"; fi
# pack TAR TREE [PREFIX]: TREE's members into the tar file TAR, their names after PREFIX
pack() {
  local other="" uid name member
  [ ! -f "$STATE/other-owner" ] || other=$(cat "$STATE/other-owner")
  rm -f "$1"
  while IFS= read -r member; do
    read -r uid name <<<"$owner"
    [ "$member" != "${other#* * }" ] || read -r uid name _ <<<"$other"
    tar -C "$2" --no-recursion --owner="$name:$uid" --group="$name:$uid" --mtime=@1700000000 \
      --mode=u+rwX,go+rX,go-w --format=gnu -rf "$1" "${3-}$member"
  done < <(cd "$2" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
}
tree=$STATE/staging
work=$(mktemp -d)
cp -r "$tree/tgz" "$tree/deb" "$work/"
[ ! -f "$STATE/path-packed" ] || echo "$PWD" >>"$work/deb/usr/bin/mirt-checker"
[ ! -f "$STATE/unsteady" ] || date +%N >>"$work/deb/usr/share/doc/mirt-checker/copyright"
pack "$work/tgz.tar" "$work/tgz"
gzip -9n <"$work/tgz.tar" >"$out/$(ls "$work/tgz").tar.gz"
pack "$work/data.tar" "$work/deb" ./
gzip -9n <"$work/data.tar" >"$work/data.tar.gz"
tar -C "$tree/control" --owner=root:0 --group=root:0 --mtime=@1700000000 --format=gnu -czf "$work/control.tar.gz" ./control
echo 2.0 >"$work/debian-binary"
(cd "$work" && ar -rcD "$out/mirt-checker_0.1.2_amd64.deb" debian-binary control.tar.gz data.tar.gz)
rm -rf "$work"
echo "CPack: - package: $out/mirt-checker_0.1.2_amd64.deb generated."
echo "CPackDeb: - Generating dependency list" >&2
EOF
# fakeroot: as the real one, FAKEROOTKEY in the environment
printf '#!/bin/sh\n[ "$1" != -- ] || shift\nFAKEROOTKEY=1 exec "$@"\n' >"$work/bin/fakeroot"
# hold STEP: where $STATE/hold names STEP, the stand-in notes its pid in $STATE/held and takes its
# time (sleeps) until it is ended; hold_forking STEP: so, but it starts a process every 10 ms that
# writes into TMPDIR for a second (lintian starts processes as it works: one started while the run
# is being ended outlives an end that does not look again); no_lock WHO: the stand-in fails where it
# holds a descriptor of a lock (a run that waits for the lock would wait for it, and for what it
# leaves running)
cat >"$work/hold.sh" <<'EOF'
hold() { [ "$(cat "$STATE/hold" 2>/dev/null)" != "$1" ] || { echo $$ >"$STATE/held"; exec sleep 300; }; }
hold_forking() {
  [ "$(cat "$STATE/hold" 2>/dev/null)" = "$1" ] || return 0
  echo $$ >"$STATE/held"
  while :; do
    (for i in $(seq 20); do mkdir -p "${TMPDIR:-/tmp}/forked"; sleep 0.05; done) &
    sleep 0.01
  done
}
no_lock() {
  local fd
  for fd in /proc/$$/fd/*; do
    [[ $(readlink "$fd") != *.lock ]] || { echo "$1 holds the lock $(readlink "$fd") (descriptor ${fd##*/})" >&2; exit 1; }
  done
}
EOF
# lintian: as the real one, a warning for root without --allow-root and a file of its own in TMPDIR
# (noted in $STATE/lintian-tmpdir), its death where TMPDIR's path holds letters outside ASCII (exit
# 2, a Perl error); where $STATE/lintian-ends is, the lines after its first said and that first line
# its exit code
cat >"$work/bin/lintian" <<'EOF'
#!/usr/bin/env bash
. "$STATE/hold.sh"
no_lock lintian
[[ " $* " == *" --allow-root "* ]] || [ "$(id -u)" != 0 ] || echo "running with root privileges is not recommended!" >&2
echo "${TMPDIR:-/tmp}" >>"$STATE/lintian-tmpdir"
mktemp "${TMPDIR:-/tmp}/mldbm-elf-XXXXXXXX" >/dev/null
hold lintian
hold_forking lintian-forking
if [[ ${TMPDIR:-/tmp} == *[![:ascii:]]* ]]; then
  echo "Error open (<) on '${TMPDIR:-/tmp}/lintian-pool-x/unpacked/usr/share/lintian/overrides/mirt-checker': No such file or directory at /usr/share/perl5/Path/Tiny.pm line 2419."
  printf '\tPath::Tiny::Error::throw("Path::Tiny::Error", "open (<)") called at /usr/share/perl5/Path/Tiny.pm line 149\n'
  exit 2
fi >&2
[ ! -f "$STATE/lintian-ends" ] || { tail -n +2 "$STATE/lintian-ends"; exit "$(head -1 "$STATE/lintian-ends")"; }
EOF
# cmake: the build nothing to do, the install the .tar.gz's files and its list of them in the build
# folder (held before the list, "install", or after it, "listed"), the rest the real one
real_cmake=$(command -v cmake)
cat >"$work/bin/cmake" <<EOF
#!/usr/bin/env bash
. "$work/hold.sh"
case \$1 in
  --build) exit 0 ;;
  --install) no_lock "cmake --install"
             mkdir -p "\$4" && cp -r "$tgz_tree/." "\$4/"
             hold install
             (cd "\$4" && find "\$PWD" ! -type d) >"\$2/install_manifest.txt"
             hold listed ;;
  *) exec "$real_cmake" "\$@" ;;
esac
EOF
# ninja: the objects compiled from the project's headers only
printf '#!/bin/sh\n' >"$work/bin/ninja"
# dpkg-query: the system's library is zlib1g's, of the source zlib
cat >"$work/bin/dpkg-query" <<EOF
#!/usr/bin/env bash
case \$1 in
  -S) shift
      for f in "\$@"; do
        if [ "\$f" = "$work/system/libz.so.1" ]; then echo "zlib1g:amd64: \$f"; else echo "dpkg-query: no path found matching pattern \$f" >&2; fi
      done ;;
  -W) echo "zlib1g zlib" ;;
esac
EOF
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" TMPDIR=$work/tmp

script=$root/scripts/package
. "$source_dir/tests/scripts/script-runs.sh"

# package_case NAME EXPECTED: the packing as the files of $work say, whose check fails with EXPECTED,
# or passes ("") saying nothing on the error stream and leaving nothing in the temporary folder (nor
# lintian's work folder, of an ASCII path, wherever it was)
package_case() {
  local name=$1 expected=$2
  rc=0
  rm -f "$work/lintian-tmpdir"
  "$script" >"$work/out" 2>"$work/errors" || rc=$?
  cat "$work/out" "$work/errors" >"$work/said"
  if [ -z "$expected" ]; then
    check "$name" '[ $rc = 0 ] && grep -qF "gave the same bytes" "$work/said" && [ ! -s "$work/errors" ] && [ -z "$(ls -A "$TMPDIR")" ] &&
      [ -s "$work/lintian-tmpdir" ] && ! grep -q "[^ -~]" "$work/lintian-tmpdir" && ! xargs -d "\n" ls -d <"$work/lintian-tmpdir" 2>/dev/null'
  else
    check "$name" '[ $rc = 1 ] && [ "$(grep -c "^scripts/package: " "$work/errors")" = 1 ] && grep -qF -- "$expected" "$work/errors"'
  fi
  rm -rf "${TMPDIR:?}/"* "$work/other-owner" "$work/path-packed" "$work/unsteady" "$work/lintian-ends"
}

package_case "packages that hold what they must" ""
check "the script's own install leaves no list of its files in the build folder" '[ ! -e "$build/install_manifest.txt" ]'
# the list of the user's own install (root's, through sudo: one the caller cannot write) stays
echo /usr/local/bin/mirt-checker >"$build/install_manifest.txt"
chmod 444 "$build/install_manifest.txt"
kept=$(stat -c '%i %a' "$build/install_manifest.txt")
package_case "packages beside the list of the user's own install" ""
check "the list of the user's own install stays as it was" \
  '[ "$(stat -c "%i %a" "$build/install_manifest.txt")" = "$kept" ] && [ "$(cat "$build/install_manifest.txt")" = /usr/local/bin/mirt-checker ]'
rm -f "$build/install_manifest.txt"
# a run ended by SIGKILL (or SIGTERM) where a stand-in holds it: in its install, before its list and
# after it, with the user's list set aside or none, and in lintian (one that starts processes as it
# is ended too); then the next run, which ends
# what the killed one left running, puts the user's list back as it was, removes the list of the
# killed run's own install and its folder
while read -r signal step list; do
  what="a run ended by SIG$signal in $step"
  [ "$list" != user ] || what+=", the user's list aside"
  if [ "$list" = user ]; then
    echo /usr/local/bin/mirt-checker >"$build/install_manifest.txt"
    chmod 444 "$build/install_manifest.txt"
    kept=$(stat -c '%i %a' "$build/install_manifest.txt")
  fi
  echo "$step" >"$work/hold"
  start
  await "$work/held"
  held=$(cat "$work/held")
  kill -s "$signal" "$started"
  # (the shell's note of a child that SIGKILL ended goes nowhere)
  await_end "$started" 2>/dev/null
  rm -f "$work/hold" "$work/held"
  if [ "$signal" = TERM ]; then
    check "$what: it ends what it started and removes its folder" \
      '[ $rc = 143 ] && ! runs "$held" && [ -z "$(find "$build" -maxdepth 1 -name "package.*")" ]'
  fi
  package_case "the run after $what" ""
  check "the run after $what: what the killed one left running is ended, its folder removed" \
    '! runs "$held" && [ -z "$(find "$build" -maxdepth 1 -name "package.*")" ]'
  if [ "$list" = user ]; then
    check "the run after $what: the user's list is back as it was" \
      '[ "$(stat -c "%i %a" "$build/install_manifest.txt")" = "$kept" ] && [ "$(cat "$build/install_manifest.txt")" = /usr/local/bin/mirt-checker ]'
  else
    check "the run after $what: no list of the killed run's install" '[ ! -e "$build/install_manifest.txt" ]'
  fi
  rm -f "$build/install_manifest.txt"
done <<'EOF'
KILL install user
KILL listed user
KILL listed none
KILL lintian user
KILL lintian-forking none
TERM lintian none
EOF
owners="records the owners"
top=${tgz_name%.tar.gz}
echo "1000 builder $top/bin/mirt-checker" >"$work/other-owner"
package_case "a member of the .tar.gz another user's" "$tgz_name $owners 1000/1000 builder/builder root/root"
echo "1000 root $top/share/doc/mirt-checker/README.md" >"$work/other-owner"
package_case "a member of the .tar.gz root's by name only" "$tgz_name $owners 1000/1000 root/root root/root"
echo "0 builder $top/share/man/man1" >"$work/other-owner"
package_case "a member of the .tar.gz root's by number only" "$tgz_name $owners 0/0 builder/builder root/root"
echo "1000 builder usr/share/doc/mirt-checker/copyright" >"$work/other-owner"
package_case "a member of the .deb another user's" "mirt-checker_0.1.2_amd64.deb $owners builder/builder root/root"
touch "$work/path-packed"
package_case "a file that holds the build folder's path" "mirt-checker_0.1.2_amd64.deb holds the path of the folder $root, in ./usr/bin/mirt-checker"
# lintian's end: NAME|EXIT CODE|WHAT IT SAYS (\n between lines)|WHAT THE CHECK SAYS|A LINE OF
# LINTIAN'S IT SHOWS (a Perl trace's lines it does not)
while IFS='|' read -r name code says expected shown; do
  printf '%s\n%b\n' "$code" "$says" >"$work/lintian-ends"
  package_case "lintian $name" "$expected"
  check "lintian $name: its line said, not a trace" \
    'grep -qF -- "$shown" "$work/errors" && ! grep -qF "Path::Tiny::Error::throw" "$work/errors"'
done <<'EOF'
that finds an error|2|E: mirt-checker: copyright-file-contains-full-apache-2-license|lintian finds errors or warnings in|E: mirt-checker: copyright-file-contains-full-apache-2-license
that fails in itself|2|Error open (<) on '/tmp/lintian-pool-x/unpacked/usr/share/lintian/overrides/mirt-checker': No such file or directory at /usr/share/perl5/Path/Tiny.pm line 2419.\n\tPath::Tiny::Error::throw("Path::Tiny::Error", "open (<)") called at /usr/share/perl5/Path/Tiny.pm line 149|lintian failed in itself (exit code 2) on build/packages/mirt-checker_0.1.2_amd64.deb, no finding of the package|Error open (<) on
that dies after its findings|2|W: mirt-checker: no-manual-page usr/bin/mirt-checker\nE: mirt-checker: copyright-file-contains-full-apache-2-license\nError open (<) on '/tmp/lintian-pool-x/unpacked/usr/share/doc/mirt-checker/copyright': No such file or directory at /usr/share/perl5/Path/Tiny.pm line 2419.\n\tPath::Tiny::Error::throw("Path::Tiny::Error", "open (<)") called at /usr/share/perl5/Path/Tiny.pm line 149|lintian failed in itself (exit code 2) on build/packages/mirt-checker_0.1.2_amd64.deb, no finding of the package|Error open (<) on
that could not run a check beside its findings|2|Warning in processable build/packages/mirt-checker_0.1.2_amd64.deb: Can't use an undefined value as an ARRAY reference at /usr/share/lintian/lib/Lintian/Check/Files/Names.pm line 70.\nwarning: cannot run files/names check on package binary:mirt-checker/0.1.2/amd64\nskipping check of binary:mirt-checker/0.1.2/amd64\nE: mirt-checker: copyright-file-contains-full-apache-2-license|lintian failed in itself (exit code 2) on build/packages/mirt-checker_0.1.2_amd64.deb, no finding of the package|skipping check of binary:mirt-checker/0.1.2/amd64
whose findings end with another code than theirs|1|E: mirt-checker: copyright-file-contains-full-apache-2-license|lintian failed in itself (exit code 1) on build/packages/mirt-checker_0.1.2_amd64.deb, no finding of the package|E: mirt-checker: copyright-file-contains-full-apache-2-license
EOF
# a TMPDIR of Cyrillic letters and a blank: lintian's work elsewhere
TMPDIR="$work/временные файлы"
mkdir "$TMPDIR"
package_case "packages under a TMPDIR of Cyrillic letters" ""
TMPDIR=$work/tmp
touch "$work/unsteady"
package_case "a second packing that differs" "mirt-checker_0.1.2_amd64.deb packed again differs"
english=$tgz_tree/share/man/man1/mirt-checker.1.gz
cp "$english" "$work/english.gz"
gzip -9n <<<"${page/checks reports/checks reports (ЕФС-1)}" >"$english"
package_case "an English manual page that holds more than ASCII" "manual page $top/share/man/man1/mirt-checker.1.gz holds more than ASCII"
gzip -9n <<<"${page/.SH FILES/.XX
.SH FILES}" >"$english"
package_case "an English manual page that draws a warning from groff" \
  "manual page $top/share/man/man1/mirt-checker.1.gz reads with warnings: troff: <standard input>:28:"
mv "$work/english.gz" "$english"
# a document a user needs: missing from the .tar.gz, or in the .deb another text than the source's
shipped=$tgz_tree/share/doc/mirt-checker/refused-input.md
mv "$shipped" "$work/refused-input.md"
package_case "the .tar.gz without the refused input" "$tgz_name lacks $top/share/doc/mirt-checker/refused-input.md"
mv "$work/refused-input.md" "$shipped"
shipped=$deb_tree/usr/share/doc/mirt-checker/usage.md.gz
mv "$shipped" "$work/usage.md.gz"
printf '# Using an older mirt-checker\n' | gzip -9n >"$shipped"
package_case "the .deb with another usage than the source's" "mirt-checker_0.1.2_amd64.deb's usage.md.gz is not docs/usage.md"
mv "$work/usage.md.gz" "$shipped"
# the Russian page of both packages: NAME, the page, what the check says of it in the .tar.gz
russian=share/man/ru/man1/mirt-checker.1.gz
mv "$deb_tree/usr/$russian" "$work/russian.gz"
package_case "a Russian manual page missing from the .deb" "mirt-checker_0.1.2_amd64.deb lacks usr/$russian"
mv "$work/russian.gz" "$deb_tree/usr/$russian"
cp "$tgz_tree/$russian" "$work/russian.gz"
while IFS='|' read -r name edit expected; do
  sed "$edit" <<<"$ru_page" | gzip -9n >"$tgz_tree/$russian"
  cp "$tgz_tree/$russian" "$deb_tree/usr/$russian"
  package_case "a Russian manual page that $name" "manual page $top/$russian $expected"
done <<'EOF'
lacks an option of the help that a longer one begins with|s/^\\fB\\-i\\fR, //|lacks -i of the help
lacks a section|/^\.SH ОКРУЖЕНИЕ$/,/^\.SH ФАЙЛЫ$/{/^\.SH ФАЙЛЫ$/!d}|has no section ОКРУЖЕНИЕ
has a heading in English|s/^\.SH ПАРАМЕТРЫ$/.SH OPTIONS/|has a heading in English: .SH OPTIONS
has a quoted heading in English|s/^\.SH "КОД ВЫХОДА"$/.SH "EXIT STATUS"/|has a heading in English: .SH "EXIT STATUS"
has its NAME line in English|s/проверяет отчёты$/checks reports/|has no Russian NAME line: mirt-checker - checks reports
draws a warning from groff|s/^\.SH ФАЙЛЫ$/.XX\n&/|reads with warnings: troff: <standard input>:28:
EOF
mv "$work/russian.gz" "$tgz_tree/$russian"
cp "$tgz_tree/$russian" "$deb_tree/usr/$russian"
cp "$root/README.md" "$work/README.md"
sed -i 's/ --no-overwrite-dir --touch / /' "$root/README.md"
package_case "README's install line without --no-overwrite-dir and --touch" "README's install line changes the modes or owners of folders that exist"
sed 's/ --no-overwrite-dir --touch / --no-overwrite-dir /' "$work/README.md" >"$root/README.md"
package_case "README's install line without --touch" "README's install line sets the time of the folder share, which exists"
sed 's,build/packages/mirt-checker-,build/packages/mirt-chekcer-,' "$work/README.md" >"$root/README.md"
package_case "README's install line naming another archive" "README's install line unpacks mirt-chekcer-"
sed 's,mkdir -p ~/.local && ,,' "$work/README.md" >"$root/README.md"
package_case "README's line for one user without its mkdir" "README's install line into ~/.local fails on an account that has no ~/.local yet"
# README's removal lines: of the .tar.gz without the folder of the documents, naming another archive,
# missing for one user; of cmake --install missing for the machine, splitting the paths of its list
# at blanks
sed 's, \&\& sudo rmdir share/doc/mirt-checker)$,),' "$work/README.md" >"$root/README.md"
package_case "README's removal line of the .tar.gz without its rmdir" \
  "(cd /usr/local && sudo xargs -d '\\n' rm -f --) leaves the prefix otherwise than before the install:"
sed 's,tar -tzf build/packages/mirt-checker-,tar -tzf build/packages/mirt-chekcer-,' "$work/README.md" >"$root/README.md"
package_case "README's removal line naming another archive" "README's removal line for /usr/local lists mirt-chekcer-"
sed '/^    tar -tzf .*(cd ~\/.local /d' "$work/README.md" >"$root/README.md"
package_case "README without the removal line for one user" "README.md has no removal line of the .tar.gz for ~/.local"
sed '/^    sudo xargs .*<build\/install_manifest\.txt/d' "$work/README.md" >"$root/README.md"
package_case "README without the removal line of cmake --install for the machine" \
  "README.md has no removal line of cmake --install for /usr/local"
sed "s,xargs -d '\\\\n' rm -f -- <build/,xargs rm -f -- <build/," "$work/README.md" >"$root/README.md"
package_case "README's removal line of cmake --install splitting paths at blanks" \
  "README's removal line xargs rm -f -- <build/install_manifest.txt && rmdir ~/.local/share/doc/mirt-checker fails"
sed 's,build/packages/mirt-checker_0.1.2_amd64.deb,build/packages/mirt-checker_0.1.1_amd64.deb,' "$work/README.md" >"$root/README.md"
package_case "README's line of the .deb naming another" "README's install line of the .deb installs mirt-checker_0.1.1_amd64.deb, not mirt-checker_0.1.2_amd64.deb"
mv "$work/README.md" "$root/README.md"

left=$(left_running)
check "nothing is left running ($left)" '[ -z "$left" ]'
rm -rf "$work"
exit $failed
