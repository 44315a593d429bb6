#!/usr/bin/env bash
# bench/limit-search over two small reports, into a folder whose name has a blank and Cyrillic letters:
# the floor it finds for each alone is the report's own (a run of it passes there and fails a MiB
# below), and the pair in each order, in a folder run and at the prompt, passes at each MiB tried from
# the higher floor, as its table says; a scan about the sample's floor finds it in each mode, with no
# hole above it.
#   limit-search_test.sh SOURCE_DIR WORK_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
build=$3
rm -rf "$work"
mkdir -p "$work"
out="$work/поиск границ"
fail() {
  echo "limit-search_test: $*" >&2
  exit 1
}
"$source_dir/bench/limit-search" --checker "$build/mirt-checker" --gen "$build/gen-report" \
  --make compact:2026-01-01:1 --report "$source_dir/samples/valid.xml" --pair 1,2 --pair 2,1 --above 1 \
  --limits as --cores 1 -j 2 "$out" > "$work/said" 2>&1 || fail "it failed: $(cat "$work/said")"
[ "$(wc -l < "$out/floors.tsv")" -eq 2 ] || fail "not two floors: $(cat "$out/floors.tsv")"
# a run as the search runs one: exit 0, its protocol written, nothing short of memory
passes() {
  rm -rf "$work/out"
  mkdir -p "$work/out"
  local said rc=0
  said=$(MIRT_LOG_DIR="$work/logs" prlimit --as=$(($2 << 20)) -- "$build/mirt-checker" --in "$1" \
    --out "$work/out/" 2>&1 < /dev/null) || rc=$?
  [ $rc -eq 0 ] && [ -n "$(ls "$work/out")" ] && [[ $said != *"недостаточно памяти"* ]]
}
mapfile -t reports < "$out/list"
while IFS=$'\t' read -r at limit cores floor; do
  passes "${reports[at]}" "$floor" || fail "${reports[at]} fails at its floor, $floor MiB"
  ! passes "${reports[at]}" $((floor - 1)) || fail "${reports[at]} passes below its floor, at $((floor - 1)) MiB"
done < "$out/floors.tsv"
[ "$(wc -l < "$out/runs.tsv")" -eq 4 ] || fail "not four runs: $(cat "$out/runs.tsv")"
awk -F'\t' '$6 != "" { exit 1 }' "$out/runs.tsv" || fail "a pair failed: $(cat "$out/runs.tsv")"
[ "$(grep -c '| none |$' "$out/table.md")" -eq 4 ] || fail "the table: $(cat "$out/table.md")"
# a scan of each alone about its floor: the lowest pass is the floor, in each mode, and nothing above
# it fails
scanned="$work/скан границ"
"$source_dir/bench/limit-search" --checker "$build/mirt-checker" --gen "$build/gen-report" \
  --report "$source_dir/samples/valid.xml" --scan 2 --limits as --cores 1 -j 2 "$scanned" > "$work/said" 2>&1 ||
  fail "the scan failed: $(cat "$work/said")"
floor=$(cut -f4 "$scanned/floors.tsv")
[ "$(wc -l < "$scanned/scans.tsv")" -eq 3 ] || fail "not three scans: $(cat "$scanned/scans.tsv")"
awk -F'\t' -v floor="$floor" '$5 != floor || $6 != "" { exit 1 }' "$scanned/scans.tsv" ||
  fail "a scan not from the floor, $floor MiB, or with a hole: $(cat "$scanned/scans.tsv")"
echo "limit-search_test: passed"
