# Sourced by the scripts that build or run in parallel (scripts/, bench/run, fuzz/run) before any
# work: MIRT_JOBS, the number of parallel jobs, set to what is no positive integer or to more than
# the tools take ends the script at once with one line naming it; $jobs is the number (default:
# every core, nproc).
#   positive_count NAME     the same check of the variable NAME (fuzz/run's FUZZ_JOBS)
#   not_through_sudo [asks] ends a run through sudo (uid 0, SUDO_USER another user), which would
#                           leave root's files in the clone, at once in one line that names the user
#                           to run it as (and, with "asks", says that the script asks for sudo itself
#                           where it needs it); root's own runs go on
#   given_cpus              the processors the script may run on (its affinity, as taskset gives
#                           it), blank-separated in order: the cores a script pins its runs to
# $script_name is the name the script's messages begin with: its path in the clone (the folder the
# script has gone to), scripts/ left out (setup, build-xerces, bench/run, fuzz/run).

# the most jobs CMake's --parallel, Ninja's -j, CTest's --parallel and libFuzzer's -fork take (an int)
max_jobs=2147483647
script_path=$(realpath -s --relative-to=. -- "$0")
script_name=${script_path#scripts/}

positive_count() {
  local value=${!1-}
  [[ -z $value || ($value =~ ^[1-9][0-9]*$ && ${#value} -le ${#max_jobs} && $value -le $max_jobs) ]] && return 0
  echo "$script_name: $1=\"$value\" is no positive integer of at most $max_jobs (a number of parallel jobs)" >&2
  exit 1
}

not_through_sudo() {
  [ "$(id -u)" = 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] || return 0
  echo "$script_name: run through sudo, which would leave root's files in the clone: run ./$script_path as $SUDO_USER${1:+, it asks for sudo itself where it needs it}" >&2
  exit 1
}

positive_count MIRT_JOBS
jobs=${MIRT_JOBS:-$(nproc)}

given_cpus() {
  local list part from to cpus=()
  if ! list=$(taskset -pc $$ 2>/dev/null); then
    seq -s ' ' 0 $(($(nproc) - 1))
    return
  fi
  list=${list##*: }
  local IFS=,
  for part in $list; do
    if [[ $part == *-* ]]; then
      from=${part%-*}
      to=${part#*-}
      for ((; from <= to; from++)); do cpus+=("$from"); done
    else
      cpus+=("$part")
    fi
  done
  IFS=' '
  echo "${cpus[*]}"
}
