#!/usr/bin/env bash
# The documents hold together and their commands run: every relative link of README.md, docs/*.md,
# CHANGELOG.md, samples/README.md and packaging/README.md names a file that exists, and a heading of
# it where it names one; the documents the packages carry (packaging/README.md as README.md, and the
# docs/ files CMakeLists.txt installs beside it) link only to each other, as they lie in the package;
# none gives a command that installs a component alone (cmake --install ... --component): the
# components are the packages' parts, which cpack installs, writing their lists in the build anew at
# every packing, and whose files (Debian's copyright, a lintian override) are no user's install;
# README.md and each document of docs/ is within 30 KiB and has no paragraph of more than 12 lines;
# and the example blocks of README.md and samples/README.md that run the checker run, in a folder of
# their own with the samples, in their order, each as the test's environment gives it and then in an
# empty one (env -i, no locale): each ends with exit code 0, leaves nothing in the temporary folder
# (its mktemp -d folder removed), and each file a comment "# writes FILE" names is there. Then each
# line of the documents that reads the log (README.md, docs/usage.md, packaging/README.md and the
# manual pages' .h2m, "iconv -f cp1251 ...") prints the log those blocks wrote, run in an empty
# environment too; one that pages it with less shows its Cyrillic letters as letters on a terminal
# (a pty of script, TERM=xterm, q typed) with no locale, not as bytes ("<D0><97>").
#   docs_test.sh SOURCE_DIR WORK_DIR CHECKER GEN_REPORT    (a program not built is said at once)
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
checker=$3
gen_report=$4
# the programs the blocks run, which a build of the test program makes too
for program in "$checker" "$gen_report"; do
  [ -x "$program" ] || { echo "$program is not built: cmake --build $(dirname "$program") builds it" >&2; exit 1; }
done
rm -rf "$work"
mkdir -p "$work/tmp"
failed=0
fail() {
  echo "$*" >&2
  failed=1
}
cd "$source_dir"
documents=(README.md docs/*.md CHANGELOG.md samples/README.md packaging/README.md)
# the documents the packages carry beside packaging/README.md, as CMakeLists.txt installs them
mapfile -t shipped < <(sed -n 's/^ *set(_user_docs \(.*\))$/\1/p' CMakeLists.txt | grep -oE 'docs/[^/" ]+\.md')
[ ${#shipped[@]} -gt 0 ] || fail "CMakeLists.txt installs no document of docs/ (set(_user_docs ...))"

# the text of a document outside its code blocks (indented by four, or fenced)
prose() {
  awk '/^```/ { fenced = !fenced; next } !fenced && !/^    /' "$1"
}
# the anchors of a document's headings, as GitHub makes them
anchors() {
  grep -E '^#{1,6} ' "$1" | sed -E 's/^#+ +//' | LC_ALL=C.UTF-8 sed -E 's/[^[:alnum:] _-]//g; s/ /-/g' |
    LC_ALL=C.UTF-8 tr '[:upper:]' '[:lower:]'
}
# each relative link of a document, one a line: TARGET[#ANCHOR]
links() {
  prose "$1" | grep -oE '\]\([^)]+\)' | sed -E 's/^\]\(//; s/\)$//; s/ +"[^"]*"$//' |
    grep -vE '^[a-z][a-z0-9+.-]*:' || true
}
for document in "${documents[@]}"; do
  [ -f "$document" ] || { fail "$document: missing"; continue; }
  folder=$(dirname "$document")
  carried=no
  [ "$document" != packaging/README.md ] || carried=yes
  for doc in "${shipped[@]}"; do [ "$document" != "$doc" ] || carried=yes; done
  while IFS= read -r link; do
    target=${link%%#*}
    anchor=
    [[ $link != *#* ]] || anchor=${link#*#}
    if [ -z "$target" ]; then
      path=$document
    else
      path=$(realpath -m --relative-to=. "$folder/$target")
    fi
    if [ ! -e "$path" ]; then
      fail "$document: the link ($link) names $path, which does not exist"
      continue
    fi
    if [ -n "$anchor" ] && ! anchors "$path" | grep -qxF -- "$anchor"; then
      fail "$document: the link ($link) names the heading #$anchor, which $path does not have"
    fi
    if [ $carried = yes ] && [ "$path" != "$document" ]; then
      beside=no
      for doc in "${shipped[@]}"; do [ "$path" != "$doc" ] || beside=yes; done
      [ "$document" != packaging/README.md ] && [ $beside = yes ] ||
        fail "$document: the packages carry it, but not $path beside it, which its link ($link) names"
    fi
  done < <(links "$document")
  # the commands it gives: its code spans and its code blocks
  component=$({ prose "$document" | tr '\n' ' ' | awk -v RS='`' 'NR % 2 == 0'
                awk '/^```/ { fenced = !fenced; next } fenced || /^    /' "$document"; } |
              grep -m1 -E 'cmake --install .*--component') || true
  [ -z "$component" ] || fail "$document: gives an install of a component alone, which is cpack's part of a package: $component"
done

# README.md and docs/: each document within 30 KiB, and no paragraph over 12 lines (a paragraph: the
# lines outside code blocks between blank lines, headings and table rows, each list item one)
for document in README.md docs/*.md; do
  size=$(wc -c <"$document")
  [ "$size" -le 30720 ] || fail "$document: $size bytes, more than 30 KiB"
  while IFS= read -r long; do
    fail "$document: the paragraph at line $long"
  done < <(awk 'function end() { if (n > 12) print start " has " n " lines, more than 12"; n = 0 }
                /^```/ { end(); fenced = !fenced; next }
                fenced || (n == 0 && /^    /) { next }
                /^[[:space:]]*$/ || /^#/ || /^\|/ { end(); next }
                /^ *([-*+]|[0-9]+\.) / { end() }
                { if (n++ == 0) start = NR }
                END { end() }' "$document")
done

# the example blocks that run the checker, in a folder with the samples where build/ holds the
# checker and the generator (the set-up of the README's first line is done), logging there, their
# mktemp -d folders made in the work folder
run=$work/run
mkdir -p "$run/build" "$run/reports"
cp -r samples "$run/"
ln -s "$checker" "$run/build/mirt-checker"
ln -s "$gen_report" "$run/build/gen-report"
cp samples/valid.xml "$run/report.xml"
cp samples/valid.xml "$run/reports/a.xml"
blocks=0
for document in README.md samples/README.md; do
  # the blocks of lines indented by four, each ended by a NUL
  while IFS= read -r -d '' block; do
    grep -qE '(^|[ &|(])build/mirt-checker ' <<<"$block" || continue
    blocks=$((blocks + 1))
    script=${block//.\/scripts\/setup && /}
    for environment in "the test's" "an empty"; do
      rc=0
      if [ "$environment" = "an empty" ]; then
        (cd "$run" && env -i PATH=/usr/bin:/bin TMPDIR="$work/tmp" bash -euo pipefail -c "$script" </dev/null >"$work/said" 2>&1) || rc=$?
      else
        (cd "$run" && MIRT_LOG_DIR="$run/logs" TMPDIR="$work/tmp" bash -euo pipefail -c "$script" </dev/null >"$work/said" 2>&1) || rc=$?
      fi
      [ $rc = 0 ] ||
        fail "$document: the block"$'\n'"$block"$'\n'"ends with exit code $rc in $environment environment: $(tail -3 "$work/said")"
      left=$(ls -A "$work/tmp")
      [ -z "$left" ] || fail "$document: the block"$'\n'"$block"$'\n'"leaves in the temporary folder: $left"
      rm -rf "${work:?}/tmp/"*
      while IFS= read -r written; do
        [ -e "$run/$written" ] || fail "$document: the line that writes $written wrote no such file"
      done < <(sed -n 's/^.*# writes \([^ ]*\).*$/\1/p' <<<"$block")
    done
  done < <(awk '/^    / { sub(/^    /, ""); block = block $0 "\n"; next }
                block != "" { printf "%s%c", block, 0; block = "" }
                END { if (block != "") printf "%s%c", block, 0 }' "$document")
done
[ $blocks -gt 0 ] || fail "README.md and samples/README.md hold no block that runs build/mirt-checker"

# the lines that read the log, as a user types them: the code spans of a document's text that run
# iconv, or the bold text of a manual page's
log_lines() {
  if [[ $1 == *.h2m ]]; then
    sed 's/\\-/-/g' "$1" | grep -oE '\\fB[^\\]*iconv [^\\]*\\fR' | sed 's/^\\fB//; s/\\fR$//'
  else
    prose "$1" | tr '\n' ' ' | tr -s ' ' | awk -v RS='`' 'NR % 2 == 0 && /(^|[ |])iconv /'
  fi
}
# the log of the blocks above, and an archive of it
mkdir -p "$run/logs/archive"
[ -f "$run/logs/mirt-checker.log" ] || fail "the blocks above wrote no log, logs/mirt-checker.log"
gzip -c "$run/logs/mirt-checker.log" >"$run/logs/archive/mirt-checker.2026-12-30.0.log.gz" 2>/dev/null || true
for document in README.md docs/usage.md packaging/README.md packaging/mirt-checker.en.h2m packaging/mirt-checker.ru.h2m; do
  lines=0
  while IFS= read -r line; do
    lines=$((lines + 1))
    rc=0
    (cd "$run" && env -i PATH=/usr/bin:/bin bash -o pipefail -c "${line//<name>/mirt-checker.2026-12-30.0}" \
       </dev/null >"$work/read" 2>"$work/said") || rc=$?
    [ $rc = 0 ] && grep -qF "Обработка завершена успешно" "$work/read" ||
      fail "$document: the line that reads the log ($line) ends with exit code $rc in an empty environment, printing $(wc -l <"$work/read") lines: $(head -3 "$work/said")"
    [[ $line == *less ]] || continue
    rc=0
    (cd "$run" && printf q | timeout 60 env -i PATH=/usr/bin:/bin TERM=xterm script -qec "$line" /dev/null >"$work/screen" 2>&1) || rc=$?
    [ $rc = 0 ] && LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}' "$work/screen" && ! grep -qE '<[0-9A-F]{2}>' "$work/screen" ||
      fail "$document: the line that reads the log ($line) ends with exit code $rc on a terminal with no locale, showing a letter as $(grep -oE '(<[0-9A-F]{2}>)+' "$work/screen" | head -1)"
  done < <(log_lines "$document")
  [ $lines -gt 0 ] || fail "$document gives no line that reads the log (iconv -f cp1251 ...)"
done
[ $failed = 0 ] && rm -rf "$work"
exit $failed
