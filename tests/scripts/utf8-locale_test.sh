#!/usr/bin/env bash
# The locale the scripts of scripts/ take (scripts/utf8-locale.sh): under C, under a locale that is
# not installed and under C.UTF-8, cmake -E tar (libarchive, as behind cpack) packs and unpacks a
# file whose name and folder hold Cyrillic letters and a blank; a UTF-8 locale of the caller is kept.
#   utf8-locale_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
mkdir -p "$work/сборка два"
echo '<ЭДКДЛ/>' >"$work/сборка два/отчёт за май.xml"
failed=0
for locale in "LANG=C LC_ALL=" "LANG=C LC_ALL=C" "LANG=xx_XX.UTF-8 LC_ALL=" "LANG= LC_ALL=xx_XX.UTF-8" \
              "LANG=C.UTF-8 LC_ALL="; do
  rm -rf "$work/распаковано" "$work/сборка два/пакет.tar.gz"
  # shellcheck disable=SC2086
  if ! out=$(cd "$work" && env -u LC_CTYPE -u LANGUAGE $locale bash -c '
      set -euo pipefail
      before=${LC_ALL-}
      . "$1/scripts/utf8-locale.sh"
      cmake -E tar czf "сборка два/пакет.tar.gz" "сборка два/отчёт за май.xml"
      mkdir "распаковано" && cd "распаковано" && cmake -E tar xzf "../сборка два/пакет.tar.gz"
      cmp "сборка два/отчёт за май.xml" "../сборка два/отчёт за май.xml"
      [ "$(locale charmap 2>/dev/null)" = UTF-8 ] || { echo "the locale is no UTF-8 one"; exit 1; }
      if [ "${LANG-}" = C.UTF-8 ] && [ "${LC_ALL-}" != "$before" ]; then echo "a UTF-8 locale was replaced"; exit 1; fi
    ' bash "$source_dir" 2>&1); then
    echo "under $locale: $out" >&2
    failed=1
  fi
done
rm -rf "$work"
exit $failed
