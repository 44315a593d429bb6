# Sourced by the scripts of scripts/. The tools they run take file names as UTF-8: libarchive,
# behind cpack and cmake -E tar, can neither read nor write a name of Cyrillic letters under C or
# under a locale that is not installed. So the caller's locale is kept where it is an installed
# UTF-8 one, and C.UTF-8, which every Debian has, takes its place elsewhere.

# $1 where it is an installed UTF-8 locale, else C.UTF-8
utf8_locale() {
  if [ "$(LC_ALL=$1 locale charmap 2>/dev/null)" = UTF-8 ]; then echo "$1"; else echo C.UTF-8; fi
}

[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
