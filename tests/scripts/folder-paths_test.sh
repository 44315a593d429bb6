#!/usr/bin/env bash
# A program holds no path of the folders it was built from (the source, the build, the prefix of the
# libraries built from their sources), as given or as resolved: another builder's folders differ.
#   folder-paths_test.sh PROGRAM FOLDER...
set -euo pipefail
program=$1
shift
[ -s "$program" ] || { echo "no program $program" >&2; exit 1; }
failed=0
mapfile -t paths < <(for folder in "$@"; do echo "$folder"; realpath -m "$folder"; done | sort -u)
for path in "${paths[@]}"; do
  # the strings that hold it, one per NUL-ended string of the program
  found=$(tr '\0' '\n' <"$program" | LC_ALL=C grep -aF -- "$path" | cut -c1-200 | sort -u || true)
  if [ -n "$found" ]; then
    echo "$program holds the path $path in $(wc -l <<<"$found") strings, such as:" >&2
    head -3 <<<"$found" | sed 's/^/  /' >&2
    failed=1
  fi
done
exit $failed
