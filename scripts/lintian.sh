# lintian's check of a .deb, sourced by scripts/package (which defines fail MESSAGE and step
# COMMAND..., and $work, the run's folder). lintian spells a path of its work (TMPDIR) that holds
# letters outside ASCII twice encoded, so it cannot read what it unpacked there and dies (exit 2,
# as for findings), leaving a tree under the twice-encoded name beside the folder: its work goes into
# a folder of an ASCII path made for the run (in TMPDIR where that is one, else in /tmp), whose name
# comes from the run's folder, which names where it is made (lintian-base) before it is made.
#   lintian_check DEB       lintian finds neither error nor warning in DEB; fails with what lintian
#                           said where it finds some, and saying that it failed in itself, with its
#                           last lines, where it does (a Perl error, a check it could not run)
#   lintian_take_back RUN   removes the folder made for lintian by the run whose folder is RUN (one
#                           that SIGKILL ended too, its processes ended first)

# the name of the folder of lintian's work for the run folder $1
_lintian_name() {
  printf 'mirt-lintian-%s' "$(printf '%s' "$1" | sha256sum | cut -c1-16)"
}

lintian_check() {
  local base="" candidate folder said rc=0
  for candidate in "${TMPDIR:-/tmp}" /tmp; do
    candidate=$(realpath -e -- "$candidate" 2>/dev/null) || continue
    [ -d "$candidate" ] && [ -w "$candidate" ] && [ -x "$candidate" ] || continue
    [[ $candidate == *[![:ascii:]]* ]] || { base=$candidate; break; }
  done
  [ -n "$base" ] ||
    fail "lintian needs a folder of an ASCII path for its work, and neither TMPDIR=\"${TMPDIR-}\" nor /tmp is one you can write"
  printf '%s\n' "$base" >"$work/lintian-base"
  folder=$(mktemp -d -p "$base" "$(_lintian_name "$work").XXXXXX")
  step env TMPDIR="$folder" lintian --allow-root --fail-on error,warning "$1" >"$work/lintian-said" 2>&1 || rc=$?
  lintian_take_back "$work"
  [ $rc != 0 ] || return 0
  said=$work/lintian-said
  # findings (exit 2), each "E: " or "W: " a line; lintian that fails in itself says so on lines of
  # its own, a check at a time, or dies with Perl's " at FILE line N." (exit 2 too, from ENOENT)
  if [ $rc = 2 ] && grep -q '^[EW]: ' "$said" &&
     ! grep -qE '^(Warning in processable |skipping check of )|^[^[:space:]].* at /[^ ]+ line [0-9]+\.$' "$said"; then
    cat "$said" >&2
    fail "lintian finds errors or warnings in $1"
  fi
  grep -v '^[[:space:]]' "$said" | tail -5 | sed 's/^/  /' >&2
  fail "lintian failed in itself (exit code $rc) on $1, no finding of the package: its last lines above"
}

lintian_take_back() {
  local base folder
  [ -f "$1/lintian-base" ] || return 0
  base=$(cat "$1/lintian-base")
  for folder in "$base/$(_lintian_name "$1")".??????; do
    [ -d "$folder" ] && [ -O "$folder" ] || continue
    chmod -R u+rwx -- "$folder" 2>/dev/null || true
    rm -rf -- "$folder"
  done
  rm -f -- "$1/lintian-base"
}
