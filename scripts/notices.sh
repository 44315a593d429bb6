# The checks of a package's notices, sourced by scripts/package (which defines fail MESSAGE, and
# $built and $work below); every path is read whole, whatever its folder's name.
#   quotes NOTICES FILE     whether NOTICES quote FILE: its first line with a letter, as the notices
#                           quote it; a file missing, or without such a line, is quoted by none
#   built_notices PACKAGE NOTICES
#                           the notices of PACKAGE name each library built from its source (the prefix
#                           $built, share/doc/NAME) that the linker read ($work/linked, full paths) with
#                           its version, quote its copyright file and its licence and notice files, and
#                           of a library the project patched (share/doc/NAME/patches/series) name the
#                           series and say, in the series' order, what each of its patches changes
#                           (the first line of its Description)

. "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"

# the first line with a letter of a file, its blanks at either end left out
first_line() { grep -m1 '[A-Za-z]' "$1" | sed 's/^[[:space:]]*//; s/[[:space:]]*$//'; }

quotes() {
  local line
  [ -f "$2" ] || return 1
  line=$(first_line "$2" || true)
  [ -n "$line" ] && grep -qF -- "$line" "$1"
}

built_notices() {
  local doc source version file lib at said line
  local -a series_files
  for doc in "$built"/share/doc/*/; do
    source=$(basename "$doc")
    lib=no
    while IFS= read -r file; do
      grep -qxF -- "$built/$file" "$work/linked" && lib=yes
    done < <(grep -E '\.(a|lib)$' "$doc/files")
    [ $lib = yes ] || continue
    version=$(cat "$doc/version")
    grep -qF -- "$source $version (" "$2" || fail "$1's notices lack $source $version, which the checker is linked with"
    while IFS= read -r -d '' file; do
      quotes "$2" "$file" || fail "$1's notices do not quote $file of $source"
    done < <(printf '%s\0' "${doc}copyright"
             find "$doc" -maxdepth 1 -type f ! -name copyright ! -name version ! -name files -print0)
    [ -f "${doc}patches/series" ] || continue
    grep -qE -- "^ *$source [^ ]+ \(.*\), modified by mirt-checker," "$2" ||
      fail "$1's notices do not say that $source is modified"
    grep -qF -- "patches/$source/series" "$2" || fail "$1's notices do not name patches/$source/series, the series of $source"
    read_series "${doc}patches/series" || fail "the series of $source beside it is not whole"
    at=0
    for file in "${series_files[@]:1}"; do
      said=$(sed -n 's/^Description:[[:space:]]*//p' "$file" | head -1)
      line=$(grep -nF -- "$(basename "$file"): $said" "$2" | head -1 | cut -d: -f1)
      [ -n "$said" ] && [ -n "$line" ] || fail "$1's notices do not say what $(basename "$file") changes in $source"
      [ "$line" -gt $at ] || fail "$1's notices do not give $(basename "$file") of $source in the order of its series"
      at=$line
    done
  done
}
