#!/usr/bin/env bash
# scripts/deb-src on apt's sources of a fixture (APT_CONFIG), with apt-get, apt-cache and sudo stood
# in for: it adds deb-src entries for the Debian archive's entries only (on debian.org or signed by
# its keyring), stanza by stanza and line by line, none for other repositories whose URIs hold
# "debian" (notdebian.org among them) or whose other options or fields name the keyring, none for a
# stanza that is not enabled, and updates the lists, through sudo for a caller who is not root; a
# second run adds nothing.
#   deb-src_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
etc=$work/etc/apt
mkdir -p "$etc/sources.list.d" "$etc/apt.conf.d" "$work/bin"
printf 'Dir::Etc "%s";\n' "$etc" >"$work/apt.conf"
export APT_CONFIG=$work/apt.conf STATE=$work
cat >"$etc/sources.list" <<'EOF'
# deb cdrom:[Debian GNU/Linux 12.5.0 _Bookworm_]/ bookworm main
deb http://ftp.ru.debian.org/debian/ bookworm main contrib
  deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] https://mirror.example.net/debian bookworm-updates main
deb http://security.debian.org/debian-security bookworm-security main
deb [arch=amd64 signed-by=/etc/apt/keyrings/docker.gpg] https://download.docker.com/linux/debian bookworm stable
deb http://deb.debian.org.example.com/debian bookworm main
deb https://apt.example.com/debian.org/ bookworm main
deb http://notdebian.org/debian bookworm main
deb [signed-by=/etc/apt/keyrings/vendor.gpg inrelease-path=debian-archive-keyring/InRelease] https://vendor.example.com/debian bookworm main
EOF
cat >"$etc/sources.list.d/debian.sources" <<'EOF'
Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main
Enabled: no
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
cat >"$etc/sources.list.d/nodesource.sources" <<'EOF'
Types: deb
URIs: https://deb.nodesource.com/node_20.x https://repo.example.org/debian
Suites: nodistro
Components: main
Signed-By: /usr/share/keyrings/nodesource.gpg

types: deb
uris: https://repo.example.org/debian
suites: bookworm
components: main

Types: deb
URIs: https://deb.notdebian.org/debian
Suites: bookworm
Components: main
Signed-By: /etc/apt/keyrings/vendor.gpg
X-Repolib-Name: a mirror of those debian-archive-keyring.gpg signs
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STATE/apt-calls"
EOF
cat >"$work/bin/apt-cache" <<'EOF'
#!/usr/bin/env bash
[ ! -f "$STATE/apt-calls" ] || printf 'Package: xerces-c\nVersion: 9.9-1\n'
EOF
chmod +x "$work/bin/"*
. "$source_dir/tests/scripts/script-runs.sh"
stand_in_sudo "$work/bin"
export PATH="$work/bin:$PATH"

differs() {
  echo "$1" >&2
  diff "$2" "$3" | sed 's/^/  /' >&2 || true
  failed=1
}
"$source_dir/scripts/deb-src" xerces-c >"$work/said"
cat >"$work/expected-sources" <<'EOF'
Types: deb-src
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
cat >"$work/expected-list" <<'EOF'
deb-src http://ftp.ru.debian.org/debian/ bookworm main contrib
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] https://mirror.example.net/debian bookworm-updates main
deb-src http://security.debian.org/debian-security bookworm-security main
EOF
(cd "$etc/sources.list.d" && ls) >"$work/files"
printf '%s\n' debian.sources mirt-src-debian.sources mirt-src.list nodesource.sources >"$work/expected-files"
cmp -s "$work/files" "$work/expected-files" || differs "the files of sources.list.d are not those expected:" "$work/expected-files" "$work/files"
cmp -s "$etc/sources.list.d/mirt-src-debian.sources" "$work/expected-sources" ||
  differs "the stanzas added are not the archive's:" "$work/expected-sources" "$etc/sources.list.d/mirt-src-debian.sources"
cmp -s "$etc/sources.list.d/mirt-src.list" "$work/expected-list" ||
  differs "the lines added are not the archive's:" "$work/expected-list" "$etc/sources.list.d/mirt-src.list"
grep -qx "apt-get update -qq" "$work/apt-calls" || { echo "the lists were not updated" >&2; failed=1; }
escalated=""
[ "$(id -u)" = 0 ] || escalated="sudo apt-get update -qq"
[ "$(cat "$work/sudo-calls" 2>/dev/null)" = "$escalated" ] ||
  { echo "the update went through sudo where it needs not, or not where it needs: $(cat "$work/sudo-calls" 2>/dev/null)" >&2; failed=1; }

# again: the entries are there, the source is known
cp -r "$etc" "$work/before"
"$source_dir/scripts/deb-src" xerces-c >"$work/said"
diff -r "$work/before" "$etc" >/dev/null && [ ! -s "$work/said" ] && [ "$(wc -l <"$work/apt-calls")" = 1 ] ||
  { echo "a second run changed the sources or updated the lists: $(cat "$work/said")" >&2; failed=1; }

rm -rf "$work"
exit $failed
