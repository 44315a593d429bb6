#!/usr/bin/env bash
# cmake --install of the build, as root runs it (through sudo) into a prefix of its own, writes into
# the build folder nothing but its list of the files it installed: install_manifest.txt for a plain
# install, install_manifest_deb.txt for the .deb's component. The build folder is mounted, in a mount
# namespace of the test's own (a user namespace's, where the caller is not root), as an overlay whose
# upper folder takes every write into it: a file made or changed, its time or its mode set. Where a
# file the build makes for the install is missing (removed in the overlay), the install says so,
# naming it and the target that makes it, and installs nothing. Where the system gives no such
# namespace, the test is skipped (77), saying why; where it gives one but no overlay can be mounted
# there, it fails. Its folders lie in the temporary folder (the work folder lies in the build), and
# go at its end: the overlay's work folder too, which the kernel makes of mode 000 (the caller's, in
# a user namespace) and fills as a file of the build is removed in the overlay.
#   install_test.sh SOURCE_DIR WORK_DIR BUILD_DIR
set -euo pipefail
build=$(cd "${3:?the build folder}" && pwd)
tmp=$(mktemp -d)
# folders $@ removed, those the caller may not enter made so first
remove() {
  chmod -R u+rwx -- "$@" 2>/dev/null || true
  rm -rf -- "$@"
}
trap 'remove "$tmp"' EXIT
mkdir "$tmp/probe" "$tmp/upper" "$tmp/work" "$tmp/logs"
# a path as an option of overlayfs: a backslash, a comma and a colon escaped
option() {
  local path=${1//\\/\\\\}
  path=${path//,/\\,}
  printf '%s' "${path//:/\\:}"
}
if [ "$(id -u)" = 0 ]; then
  namespace=(unshare --mount --propagation private)
else
  namespace=(unshare --user --map-root-user --mount --propagation private)
fi
if ! said=$("${namespace[@]}" true 2>&1); then
  echo "install_test: skipped: the system gives no namespace for the install ($(head -1 <<<"$said"))" >&2
  exit 77
fi
if ! said=$("${namespace[@]}" mount -t overlay overlay \
              -o "lowerdir=$(option "$tmp/logs"),upperdir=$(option "$tmp/upper"),workdir=$(option "$tmp/work")" "$tmp/probe" 2>&1); then
  echo "install_test: the namespace of the install (${namespace[*]}) mounts no overlay: $said" >&2
  exit 1
fi
remove "$tmp/upper" "$tmp/work"

failed=0
# cmake --install of the build into "$tmp/prefix с пробелом" (the options $1...) as root, in the overlay,
# the build's file $MISSING, where set, removed there first: its exit code in $rc, what it said in
# $tmp/said
install() {
  remove "$tmp/upper" "$tmp/work" "$tmp/prefix"*
  mkdir "$tmp/upper" "$tmp/work"
  rc=0
  MIRT_LOG_DIR=$tmp/logs "${namespace[@]}" bash -euo pipefail -c '
    mount -t overlay overlay -o "lowerdir=$1,upperdir=$2,workdir=$3" "$4"
    [ -z "$6" ] || rm -- "$4/$6"
    cmake --install "$4" --prefix "$5" "${@:7}"' \
    install "$(option "$build")" "$(option "$tmp/upper")" "$(option "$tmp/work")" "$build" "$tmp/prefix с пробелом" \
    "${MISSING:-}" "$@" >"$tmp/said" 2>&1 || rc=$?
}
# COMPONENT (or none) LIST: the install writes only LIST into the build folder
for row in ":install_manifest.txt" "deb:install_manifest_deb.txt"; do
  component=${row%%:*}
  install ${component:+--component "$component"}
  what="cmake --install${component:+ --component $component}, as root"
  if [ $rc != 0 ]; then
    echo "install_test: $what ends with exit code $rc: $(tail -3 "$tmp/said")" >&2
    failed=1
    continue
  fi
  [ -n "$(find "$tmp/prefix с пробелом" -type f)" ] || { echo "install_test: $what installs nothing" >&2; failed=1; }
  written=$(cd "$tmp/upper" && find . -mindepth 1 ! -name "${row#*:}" -printf '%P\n' | LC_ALL=C sort)
  if [ -n "$written" ]; then
    echo "install_test: $what writes into the build folder besides its list ${row#*:}:"$'\n'"$written" >&2
    failed=1
  fi
done
# a file the build makes for the install missing: the install's first file, of the checker itself,
# is not copied either
for missing in notices/man-ru/mirt-checker.1.gz notices/THIRD-PARTY-NOTICES.txt; do
  MISSING=$missing install
  what="cmake --install, as root, with build/$missing missing"
  # (CMake breaks its message into lines at blanks)
  if [ $rc = 0 ] || ! tr -s '\n ' '  ' <"$tmp/said" | grep -qF "$build/$missing is not made: build the target mirt-install-files"; then
    echo "install_test: $what ends with exit code $rc, not saying that it is not made: $(tail -3 "$tmp/said")" >&2
    failed=1
  fi
  installed=$(cd "$tmp" && find "prefix с пробелом" ! -type d 2>/dev/null) || true
  [ -z "$installed" ] || { echo "install_test: $what installs $installed" >&2; failed=1; }
done
exit $failed
