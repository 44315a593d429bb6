# The Debian source packages of the builds from source (scripts/build-xerces, scripts/build-windows),
# sourced by them; messages are named after the calling script.
#   source_version NAME         the newest version of the source NAME that apt's lists name, or nothing
#   fetch_source NAME VERSION DIR
#                               apt-get source NAME=VERSION, unpacked in DIR; when it fails, apt's own
#                               words
#   fetch_xerces VERSION DIR PATCH
#                               the same for xerces-c, with PATCH applied exactly (no fuzz: a hunk
#                               whose context moved in another upload fails, naming the version);
#                               prints the source's folder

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

fetch_xerces() {
  local version=$1 dir=$2 patch_file=$3 src said
  fetch_source xerces-c "$version" "$dir" || return 1
  src=$(find "$dir" -mindepth 1 -maxdepth 1 -type d -name 'xerces-c-*' | head -1)
  [ -n "$src" ] || { echo "$(basename "$0"): apt-get source xerces-c=$version unpacked no folder xerces-c-*" >&2; return 1; }
  if ! said=$(patch -d "$src" -p1 --forward --batch --fuzz=0 --no-backup-if-mismatch --reject-file=- <"$patch_file" 2>&1); then
    echo "$(basename "$0"): $(basename "$patch_file") does not apply exactly to xerces-c $version:" >&2
    sed 's/^/  /' <<<"$said" >&2
    return 1
  fi
  echo "$src"
}
