#!/usr/bin/env bash
# The install's test (install_test.sh) where the system gives it no mount namespace, and where it
# gives one that mounts no overlay, with unshare, mount and cmake stood in for (each call noted): the
# first is skipped (77), the second fails, each in one line that says why; neither runs an install,
# in a namespace or outside one, nor leaves anything in the temporary folder.
#   install-namespace_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
mkdir -p "$work/bin" "$work/build" "$work/tmp"
export STATE=$work
# unshare: none where $STATE/no-namespace is, else the command after its options, run where the
# caller runs; mount: no overlay; cmake: noted only
cat >"$work/bin/unshare" <<'EOF'
#!/usr/bin/env bash
echo "unshare $*" >>"$STATE/calls"
[ ! -f "$STATE/no-namespace" ] || { echo "unshare: unshare failed: Operation not permitted" >&2; exit 1; }
while [[ $1 == --* ]]; do
  [ "$1" != --propagation ] || shift
  shift
done
exec "$@"
EOF
cat >"$work/bin/mount" <<'EOF'
#!/bin/sh
echo "mount $*" >>"$STATE/calls"
echo "mount: unknown filesystem type 'overlay'." >&2
exit 32
EOF
printf '#!/bin/sh\necho "cmake $*" >>"$STATE/calls"\nexit 1\n' >"$work/bin/cmake"
chmod +x "$work/bin/"*

. "$source_dir/tests/scripts/script-runs.sh"
namespace="unshare --user --map-root-user --mount --propagation private"
[ "$(id -u)" != 0 ] || namespace="unshare --mount --propagation private"
# NAME|STATE (a file of $work)|EXIT CODE|MOUNTS|WHAT IT SAYS
while IFS='|' read -r name state code mounts line; do
  rm -f "$work/calls" "$work/no-namespace"
  touch "$work/calls"
  [ -z "$state" ] || touch "$work/$state"
  rc=0
  PATH="$work/bin:$PATH" TMPDIR=$work/tmp bash "$source_dir/tests/scripts/install_test.sh" "$source_dir" "$work/install" \
    "$work/build" >"$work/said" 2>&1 || rc=$?
  check "$name: exit code $code, saying why" '[ $rc = "$code" ] && [ "$(cat "$work/said")" = "$line" ]'
  check "$name: no install, nothing left" \
    '! grep -q "^cmake " "$work/calls" && [ "$(grep -c "^mount " "$work/calls")" = "$mounts" ] && [ -z "$(ls -A "$work/tmp")" ]'
done <<EOF
no namespace|no-namespace|77|0|install_test: skipped: the system gives no namespace for the install (unshare: unshare failed: Operation not permitted)
a namespace that mounts no overlay||1|1|install_test: the namespace of the install ($namespace) mounts no overlay: mount: unknown filesystem type 'overlay'.
EOF
rm -rf "$work"
exit $failed
