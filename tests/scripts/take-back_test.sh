#!/usr/bin/env bash
# take_back of scripts/build-run.sh, on each state a swap (swap_in) or a removal cut short leaves: a
# folder aside with its stamp goes back into its place only where that is empty; one without its stamp
# (a removal of FOLDER.old cut short) stays aside, and so does one beside a folder in place, which is
# left as it was (nothing moved into it).
#   take-back_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
mkdir -p "$work"
. "$source_dir/scripts/build-run.sh"
failed=0

# a folder of the state STATE at $1: "whole" (its stamp and a library), "cut" (a library, no stamp),
# "-" (none)
make_folder() {
  case $2 in
    whole) mkdir -p "$1" && echo "stamp of $1" >"$1/stamp" && echo "library of $1" >"$1/lib.a" ;;
    cut) mkdir -p "$1" && echo "library of $1" >"$1/lib.a" ;;
  esac
}
# the files under $1 and what each holds, one "PATH: TEXT" a line
contents() { [ ! -e "$1" ] || (cd "$1" && grep -r . . | LC_ALL=C sort); }

# name | the folder | the folder aside (.old) | taken back | the folder after | aside after
while IFS='|' read -r name folder old taken folder_after old_after; do
  at=$work/case/xerces-c
  rm -rf "$work/case"
  mkdir -p "$work/case"
  make_folder "$at" "$folder"
  make_folder "$at.old" "$old"
  # "old": what was aside, "folder": what was in place, "-": nothing
  case $folder_after in old) expected_folder=$(contents "$at.old") ;; folder) expected_folder=$(contents "$at") ;; *) expected_folder="" ;; esac
  case $old_after in old) expected_old=$(contents "$at.old") ;; *) expected_old="" ;; esac
  if take_back "$at"; then said=yes; else said=no; fi
  if [ "$said" != "$taken" ] || [ "$(contents "$at")" != "$expected_folder" ] || [ "$(contents "$at.old")" != "$expected_old" ]; then
    echo "$name: taken back: $said (not $taken); the folder holds:" >&2
    contents "$at" | sed 's/^/  /' >&2
    echo "  aside:" >&2
    contents "$at.old" | sed 's/^/  /' >&2
    failed=1
  fi
done <<'EOF'
a whole folder aside, its place empty|-|whole|yes|old|-
a folder aside without its stamp, its place empty|-|cut|no|-|old
a whole folder aside, the folder in place|whole|whole|no|folder|old
a folder aside without its stamp, the folder in place|whole|cut|no|folder|old
nothing aside, the folder in place|whole|-|no|folder|-
nothing aside, nor in place|-|-|no|-|-
EOF

rm -rf "$work"
exit $failed
