#!/usr/bin/env bash
# Wall time and peak memory of one dornavo-calc call.
#
#   bench/cli_call.sh [PROGRAM [ARGUMENTS ...]]
#
# PROGRAM defaults to build/cli/dornavo-calc, the arguments to a calculation
# of the confidence-interval page. The wall time is the mean over RUNS calls
# (default 200) made one after the other from this shell, process start and
# exit included; the peak memory is the maximum resident set size of one call,
# as /usr/bin/time (Debian package "time") reports it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build/cli/dornavo-calc}"
shift || true
if [ "$#" -eq 0 ]; then
  set -- 7 2 measureType=0 value1=10 value2=12 stdDev1=3 stdDev2=4 populationSize=133 --json
fi
runs="${RUNS:-200}"

if [ ! -x "$program" ]; then
  echo "no program at $program: build it first (cmake --build build --target dornavo-calc)" >&2
  exit 2
fi
if [ ! -x /usr/bin/time ]; then
  echo "/usr/bin/time is missing: apt-get install time" >&2
  exit 2
fi

# One call first: it must succeed (0) or be stopped by a check (1).
status=0
"$program" "$@" >/dev/null || status=$?
if [ "$status" -gt 1 ]; then
  echo "the call itself fails (status $status): $program $*" >&2
  exit 2
fi

# Warm the page cache, then time the calls.
for _ in 1 2 3 4 5; do "$program" "$@" >/dev/null || true; done
start=$(date +%s%N)
for ((i = 0; i < runs; i++)); do
  "$program" "$@" >/dev/null || true
done
end=$(date +%s%N)
wall_us=$(( (end - start) / runs / 1000 ))

# The same loop over /bin/true: what starting any process costs on this
# machine at this moment, for reading the figure above on a busy machine.
start=$(date +%s%N)
for ((i = 0; i < runs; i++)); do
  /bin/true
done
end=$(date +%s%N)
base_us=$(( (end - start) / runs / 1000 ))

peak_kib=0
for _ in 1 2 3 4 5; do
  kib=$(/usr/bin/time -f '%M' "$program" "$@" 2>&1 >/dev/null | tail -n 1)
  if [ "$kib" -gt "$peak_kib" ]; then peak_kib=$kib; fi
done

printf 'call:        %s %s\n' "$(basename "$program")" "$*"
printf 'wall time:   %d.%03d ms per call (mean of %d)\n' $((wall_us / 1000)) $((wall_us % 1000)) "$runs"
printf '  (/bin/true: %d.%03d ms per call, the cost of starting a process here)\n' \
  $((base_us / 1000)) $((base_us % 1000))
printf 'peak memory: %d.%02d MiB (%d KiB maximum resident set)\n' \
  $((peak_kib / 1024)) $(( (peak_kib % 1024) * 100 / 1024 )) "$peak_kib"
