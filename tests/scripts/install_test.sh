#!/usr/bin/env bash
# cmake --install of the build, as root runs it (through sudo) into a prefix of its own, writes into
# the build folder nothing but its list of the files it installed: install_manifest.txt for a plain
# install, install_manifest_deb.txt for the .deb's component. The build folder is mounted, in a mount
# namespace of the test's own (a user namespace's, where the caller is not root), as an overlay whose
# upper folder takes every write into it: a file made or changed, its time or its mode set.
# Where no such namespace can be made, the test is skipped (77), saying why.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?the build folder}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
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
if ! said=$("${namespace[@]}" mount -t overlay overlay \
              -o "lowerdir=$(option "$tmp/logs"),upperdir=$(option "$tmp/upper"),workdir=$(option "$tmp/work")" "$tmp/probe" 2>&1); then
  echo "install_test: skipped: no mount namespace with an overlay ($("${namespace[@]}" true 2>&1 | head -1)$said)" >&2
  exit 77
fi
rm -rf "$tmp/upper" "$tmp/work"

failed=0
# COMPONENT (or none) LIST: the install writes only LIST into the build folder
for row in ":install_manifest.txt" "deb:install_manifest_deb.txt"; do
  component=${row%%:*}
  rm -rf "$tmp/upper" "$tmp/work" "$tmp/prefix"
  mkdir "$tmp/upper" "$tmp/work"
  rc=0
  MIRT_LOG_DIR=$tmp/logs "${namespace[@]}" bash -euo pipefail -c '
    mount -t overlay overlay -o "lowerdir=$1,upperdir=$2,workdir=$3" "$4"
    cmake --install "$4" --prefix "$5" ${6:+--component "$6"}' \
    install "$(option "$build")" "$(option "$tmp/upper")" "$(option "$tmp/work")" "$build" "$tmp/prefix с пробелом" "$component" \
    >"$tmp/said" 2>&1 || rc=$?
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
exit $failed
