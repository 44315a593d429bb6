# The Debian source packages of the builds from source (scripts/build-xerces, scripts/build-windows),
# sourced by them; messages are named after the calling script.
#   source_version NAME         the newest version of the source NAME that apt's lists name, or nothing
#   fetch_source NAME VERSION DIR
#                               apt-get source NAME=VERSION, unpacked in DIR; when it fails, apt's own
#                               words
#   read_series SERIES          the files of the patch series SERIES into the array series_files:
#                               SERIES itself, then each patch it names beside it (a name a line, in
#                               the order applied, as Debian's debian/patches/series; blank lines and
#                               # comments aside); a patch named that is not there fails, naming it
#   fetch_xerces VERSION DIR SERIES
#                               the same for xerces-c, with the patches of SERIES applied in order,
#                               each exactly (no fuzz: a hunk whose context moved in another upload
#                               fails, naming the patch and the version); prints the source's folder

source_version() {
  { apt-cache showsrc --only-source "$1" 2>/dev/null || true; } | sed -n 's/^Version: //p' | sort -V | tail -1
}

fetch_source() {
  local said
  if ! said=$(cd "$3" && apt-get source -q "$1=$2" 2>&1); then
    echo "$(basename "$0"): apt-get source $1=$2 failed:" >&2
    tail -n 15 <<<"$said" | sed 's/^/  /' >&2
    return 1
  fi
}

read_series() {
  local name
  [ -f "$1" ] || { echo "$(basename "$0"): the patch series $1 is missing" >&2; return 1; }
  series_files=("$1")
  while read -r name _ || [ -n "$name" ]; do
    [ -n "$name" ] && [ "${name:0:1}" != "#" ] || continue
    if [ ! -f "$(dirname "$1")/$name" ]; then
      echo "$(basename "$0"): $name, which $(basename "$1") names, is not beside it in $(dirname "$1")" >&2
      return 1
    fi
    series_files+=("$(dirname "$1")/$name")
  done <"$1"
}

fetch_xerces() {
  local version=$1 dir=$2 src said patch_file
  local -a series_files
  read_series "$3" || return 1
  fetch_source xerces-c "$version" "$dir" || return 1
  src=$(find "$dir" -mindepth 1 -maxdepth 1 -type d -name 'xerces-c-*' | head -1)
  [ -n "$src" ] || { echo "$(basename "$0"): apt-get source xerces-c=$version unpacked no folder xerces-c-*" >&2; return 1; }
  for patch_file in "${series_files[@]:1}"; do
    if ! said=$(patch -d "$src" -p1 --forward --batch --fuzz=0 --no-backup-if-mismatch --reject-file=- <"$patch_file" 2>&1); then
      echo "$(basename "$0"): $(basename "$patch_file") does not apply exactly to xerces-c $version:" >&2
      sed 's/^/  /' <<<"$said" >&2
      return 1
    fi
  done
  echo "$src"
}
