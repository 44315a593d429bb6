# Sourced by the scripts that build or run in parallel (scripts/, bench/run, fuzz/run) before any
# work: MIRT_JOBS, the number of parallel jobs, set to what is no positive integer ends the script at
# once with one line naming it; $jobs is the number (default: every core, nproc).
#   positive_count NAME     the same check of the variable NAME (fuzz/run's FUZZ_JOBS)

positive_count() {
  local value=${!1-}
  [[ -z $value || $value =~ ^[1-9][0-9]*$ ]] && return 0
  echo "$(basename "$0"): $1=$value is no positive integer (a number of parallel jobs)" >&2
  exit 1
}

positive_count MIRT_JOBS
jobs=${MIRT_JOBS:-$(nproc)}
