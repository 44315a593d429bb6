# A run of a build or in one (scripts/setup, scripts/test, scripts/package, bench/run,
# scripts/test-windows), of a build from source (scripts/build-xerces, scripts/build-windows) or of
# the stages of CI (.ci/run), sourced by them after scripts/jobs.sh; messages begin with the calling
# script's name ($script_name).
#   lock_folder FILE    one run at a time: holds the lock FILE (flock) until the script ends; where
#                       another run holds it, says so and waits for it. The folder of FILE is made
#                       where it is missing; where it (or, missing, the folder it would be made in) or
#                       FILE cannot be written by the caller, says so, naming it and its owner, and
#                       ends the script. A script whose descriptor 9 is FILE's already, run by one
#                       that holds it (scripts/build-windows its scripts/package), holds it with it.
#   configured DIR SETUP [LOCK]
#                       where DIR is not configured (no CMakeCache.txt), says "run SETUP first" and
#                       ends the script; with LOCK, holds DIR/LOCK (lock_folder) first, where DIR is
#                       there, so that a set-up under way is waited for; then writable_tree DIR
#   writable_tree DIR   where an entry of DIR cannot be written by the caller (a folder that cannot
#                       be read or entered either: another user's, left by a run through sudo),
#                       says so of the first, naming it and its owner, and ends the script, before
#                       any tool meets it in its own words; where entries of DIR are another user's,
#                       a second line names them and the command that makes them the caller's. Its
#                       install_manifest.txt, the list of what cmake --install (through sudo, root's)
#                       installed, which no script writes, is passed over, and so is that list where
#                       scripts/package set it aside (DIR/package.XXXXXX/install_manifest.txt)
#   group_runs GROUP    whether a process of the process group GROUP still runs (a zombie runs
#                       nothing)
#   step COMMAND...     runs COMMAND in a process group of its own, its input from /dev/null and the
#                       lock's descriptor closed (a server it starts does not hold the lock), and
#                       gives its exit code: SIGINT, SIGTERM or SIGHUP to the script ends the group
#                       (the build tool and its compilers with it) and the script with 128 + the
#                       signal's number (its EXIT trap says what is left)
#   swap_in NEW FOLDER  NEW, a folder built whole, replaces FOLDER: FOLDER goes aside to FOLDER.old,
#                       NEW into its place, then FOLDER.old away, with signals held, so that at every
#                       moment one whole folder is at FOLDER or, between the two renames, at
#                       FOLDER.old (where a run ended there by SIGKILL leaves it)
#   take_back FOLDER    a whole folder (its stamp there) left at FOLDER.old by a swap cut between its
#                       renames goes back into its place where that is empty; true where it did
#   left NEW FOLDER MADE SHOWN BUILT
#                       where a run that fails or is stopped leaves FOLDER (its EXIT trap): NEW goes,
#                       FOLDER.old goes back (take_back), and one line says what FOLDER (SHOWN, as
#                       the caller names it) holds: what this run built (its stamp is MADE: the swap
#                       ended), what was built before, kept as it was, or nothing; BUILT, a command,
#                       names what a stamp says was built ("xerces-c 2.3-1")
#   prefix_maps OLD=NEW...
#                       the -ffile-prefix-map flags of CMAKE_C_FLAGS and CMAKE_CXX_FLAGS for a folder
#                       OLD of any name (NEW a plain one, such as "."): CMake writes the flags into
#                       build.ninja as they are, where Ninja takes $ for its own, and Ninja has sh run
#                       the commands; so OLD is quoted for sh, each $ doubled (CMake 3.25 refuses a
#                       folder whose path holds a backslash or a double quote, and takes quotes around
#                       a whole -D value for its own: the flags begin with the option)

_stepping=""
_holding=""
_held=""
# the script's own output: a signal comes while a step's output goes to its log
exec {_out}>&1 {_err}>&2

# where folder $1 (or, missing, the folder it would be made in) cannot be written by the caller, says
# so, naming it and its owner, and ends the script
_writable() {
  local folder=$1
  while [ ! -e "$folder" ]; do folder=$(dirname "$folder"); done
  [ -w "$folder" ] && [ -x "$folder" ] && return 0
  if [ "$folder" = "$1" ]; then
    _unwritable "cannot write in $folder" "$folder" "$folder"
  else
    _unwritable "cannot make $1: cannot write in $folder" "$folder"
  fi
}
# says "$1 (its owner: ...; you: ...)" of the file $2 and, where entries of the folder $3 are another
# user's, which (the highest of each such branch) and the command that makes them the caller's; ends
# the script
_unwritable() {
  local owner me others user group as shown
  owner=$(stat -c %U -- "$2")
  [ "$owner" != UNKNOWN ] || owner="uid $(stat -c %u -- "$2")"
  me=$(id -un 2>/dev/null) || me="uid $(id -u)"
  echo "$script_name: $1 (its owner: $owner; you: $me)" >&2
  if [ -n "${3:-}" ]; then
    mapfile -t others < <(find "$3" ! -user "$(id -u)" -prune -print 2>/dev/null | LC_ALL=C sort)
    if [ ${#others[@]} -gt 0 ]; then
      if user=$(id -un 2>/dev/null) && group=$(id -gn 2>/dev/null); then as=$user:$group; else as=$(id -u):$(id -g); fi
      shown=$(printf '%s, ' "${others[@]:0:5}")
      shown=${shown%, }
      [ ${#others[@]} -le 5 ] || shown+=" and $((${#others[@]} - 5)) more"
      echo "$script_name: these entries of $3 are another user's: $shown; make them yours with: sudo chown -R $(printf %q "$as") $(printf %q "$3")" >&2
    fi
  fi
  exit 1
}

lock_folder() {
  _writable "$(dirname "$1")"
  mkdir -p "$(dirname "$1")"
  [ ! -e "$1" ] || [ -w "$1" ] || _unwritable "cannot write the lock $1" "$1" "$(dirname "$1")"
  [ "$1" -ef /dev/fd/9 ] || exec 9>>"$1"
  if ! flock -n 9; then
    echo "$script_name: another run is under way in $(dirname "$1") (it holds $1): waiting for it to end"
    _stepping=yes
    set -m
    flock 9 </dev/null &
    set +m
    wait $!
    _stepping=""
  fi
}

configured() {
  [ -z "${3:-}" ] || [ ! -d "$1" ] || lock_folder "$1/$3"
  if [ ! -f "$1/CMakeCache.txt" ]; then
    echo "$script_name: $1 is not configured: run $2 first" >&2
    exit 1
  fi
  writable_tree "$1"
}

writable_tree() {
  local found="" entry
  while IFS= read -r entry; do
    case $entry in
      "${1%/}/install_manifest.txt" | "${1%/}"/package.??????/install_manifest.txt) ;;
      *) found=$entry && break ;;
    esac
  done < <(find "$1" \( -type d \( ! -writable -o ! -readable -o ! -executable \) -print -quit \) -o \
                     \( ! -type d ! -type l ! -writable -print \) 2>/dev/null)
  [ -z "$found" ] || [ ! -d "$found" ] || _unwritable "cannot write in $found" "$found" "$1"
  [ -z "$found" ] || _unwritable "cannot write $found" "$found" "$1"
}

group_runs() {
  local f s state pgrp
  for f in /proc/[0-9]*/stat; do
    read -r s 2>/dev/null <"$f" || continue
    read -r state _ pgrp _ <<<"${s##*) }"
    [ "$pgrp" != "$1" ] || [ "$state" = Z ] || return 0
  done
  return 1
}

_stopped() {
  if [ -n "$_holding" ]; then
    _held=$1
    return
  fi
  set +m
  trap '' INT TERM HUP
  exec >&"$_out" 2>&"$_err"
  echo "$script_name: stopped by SIG$1" >&2
  # the step's group: $! is its leader from the moment it is started
  if [ -n "$_stepping" ] && [ -n "$!" ]; then
    local group=$! tries=0
    kill -TERM -- "-$group" 2>/dev/null || true
    wait "$group" 2>/dev/null || true
    while group_runs "$group"; do
      tries=$((tries + 1))
      [ $tries != 50 ] || kill -KILL -- "-$group" 2>/dev/null || true
      sleep 0.1
    done
  fi
  exit $((128 + $(kill -l "$1")))
}
trap '_stopped INT' INT
trap '_stopped TERM' TERM
trap '_stopped HUP' HUP

step() {
  local rc=0
  _stepping=yes
  set -m
  "$@" </dev/null 9>&- &
  set +m
  wait $! || rc=$?
  _stepping=""
  return $rc
}

# a signal between the two takes effect at _release_signals
_hold_signals() { _holding=yes; }
_release_signals() {
  _holding=""
  [ -z "$_held" ] || _stopped "$_held"
}

swap_in() {
  _hold_signals
  [ ! -e "$2" ] || mv "$2" "$2.old"
  mv "$1" "$2"
  rm -rf "$2.old"
  _release_signals
}

take_back() {
  [ ! -e "$1" ] && [ -f "$1.old/stamp" ] || return 1
  mv "$1.old" "$1"
}

left() {
  local stamp
  rm -rf "$1"
  take_back "$2" || true
  stamp=$(cat "$2/stamp" 2>/dev/null || true)
  if [ "$stamp" = "$3" ]; then
    echo "$script_name: $4 holds what this run built ($("$5" "$stamp"))" >&2
  elif [ -n "$stamp" ]; then
    echo "$script_name: $4 holds what was built before ($("$5" "$stamp")), kept as it was" >&2
  else
    echo "$script_name: $4 holds nothing built" >&2
  fi
}

# $1 quoted for sh: in single quotes, each single quote as '\''
_sh_quote() { printf "'%s'" "${1//\'/\'\\\'\'}"; }

prefix_maps() {
  local map old flags=""
  for map in "$@"; do
    old=${map%=*}
    flags+="${flags:+ }-ffile-prefix-map=$(_sh_quote "${old//\$/\$\$}")=${map##*=}"
  done
  printf '%s\n' "$flags"
}
