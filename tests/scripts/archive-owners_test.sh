#!/usr/bin/env bash
# cpack's .tar.gz and .zip of a small tree, with the packaging's post-build script that makes root
# the owner of every member (packaging/ArchiveOwners.cmake), packed by each builder the machine
# gives: this test's user and, where it runs as root, an ordinary user and one whose ids do not fit
# a tar header (an extended header of its own). Every member is root's (uid and gid 0, names root),
# the members, their order, modes, sizes and dates are those cpack packed, and every builder's
# archives are the same bytes.
#   archive-owners_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
chmod 755 "$work"

# the tree: folders, a program, a text, a name of Cyrillic letters
tree=$work/tree
mkdir -p "$tree/bin" "$tree/share/doc/пакет"
printf '#!/bin/sh\necho hi\n' >"$tree/bin/program"
chmod 755 "$tree/bin/program"
seq 1 2000 >"$tree/share/doc/пакет/README.md"
chmod -R u=rwX,go=rX "$tree"

builders=("$(id -u)")
if [ "$(id -u)" = 0 ]; then
  builders+=(65534 3000000000)
fi

failed=0
# pack BUILDER FOLDER POST-BUILD: cpack as BUILDER (uid and gid) in $work/FOLDER/, with the
# post-build script or none
pack() {
  local folder=$work/$2
  rm -rf "$folder"
  mkdir -p "$folder"
  cat >"$folder/CPackConfig.cmake" <<EOF
set(CPACK_GENERATOR "TGZ;ZIP")
set(CPACK_PACKAGE_NAME owners)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_SYSTEM_NAME test)
set(CPACK_PACKAGE_FILE_NAME owners-1.0-test)
set(CPACK_PACKAGE_DESCRIPTION "a tree of files")
set(CPACK_INSTALLED_DIRECTORIES "$tree;.")
set(CPACK_PACKAGE_DIRECTORY "$folder/packages")
set(CPACK_POST_BUILD_SCRIPTS "$3")
EOF
  local as=()
  if [ "$1" != "$(id -u)" ]; then
    chown -R "$1:$1" "$folder"
    as=(setpriv "--reuid=$1" "--regid=$1" --clear-groups)
  fi
  (cd "$folder" && SOURCE_DATE_EPOCH=1767225600 TZ=UTC0 "${as[@]}" cpack --config CPackConfig.cmake >cpack.log 2>&1) ||
    { echo "cpack as $1 failed:" >&2; cat "$folder/cpack.log" >&2; exit 1; }
}
# the listing of an archive, owners aside
listing() { tar -tvf "$1" --full-time | awk '{ $2 = ""; print }'; }

for builder in "${builders[@]}"; do
  pack "$builder" "$builder-as-packed" ""
  pack "$builder" "$builder" "$source_dir/packaging/ArchiveOwners.cmake"
  packed=$work/$builder-as-packed/packages
  made=$work/$builder/packages
  tgz=owners-1.0-test.tar.gz
  owners=$(tar -tvzf "$made/$tgz" --numeric-owner | awk '{print $2}' | sort -u)
  names=$(tar -tvzf "$made/$tgz" | awk '{print $2}' | sort -u)
  if [ "$owners" != 0/0 ] || [ "$names" != root/root ]; then
    echo "the .tar.gz packed by uid $builder records the owners $(tr '\n' ' ' <<<"$owners$names"), not root's (0/0 root/root)" >&2
    failed=1
  fi
  if [ "$(listing "$made/$tgz")" != "$(listing "$packed/$tgz")" ]; then
    echo "the .tar.gz packed by uid $builder lists other members, modes, sizes or dates than cpack packed:" >&2
    diff <(listing "$packed/$tgz") <(listing "$made/$tgz") | sed 's/^/  /' >&2
    failed=1
  fi
  mkdir -p "$work/$builder/unpacked"
  tar -xzf "$made/$tgz" -C "$work/$builder/unpacked"
  diff -r "$tree" "$work/$builder/unpacked/owners-1.0-test" >/dev/null ||
    { echo "the .tar.gz packed by uid $builder does not hold the tree's files" >&2; failed=1; }
  zip=owners-1.0-test.zip
  owners=$(cmake -E tar tvf "$made/$zip" | awk '{print $3 "/" $4}' | sort -u)
  [ "$owners" = 0/0 ] || { echo "the .zip packed by uid $builder records the owners $owners, not root's (0/0)" >&2; failed=1; }
  cmp -s <(cmake -E tar tvf "$made/$zip" | awk '{ $3 = $4 = ""; print }') \
         <(cmake -E tar tvf "$packed/$zip" | awk '{ $3 = $4 = ""; print }') ||
    { echo "the .zip packed by uid $builder lists other members than cpack packed" >&2; failed=1; }
  for package in "$tgz" "$zip"; do
    cmp -s "$made/$package" "$work/${builders[0]}/packages/$package" ||
      { echo "$package packed by uid $builder differs from the one packed by uid ${builders[0]}" >&2; failed=1; }
  done
done

rm -rf "$work"
exit $failed
