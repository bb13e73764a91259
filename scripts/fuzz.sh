#!/usr/bin/env bash
# Builds the libFuzzer programs of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS (default 60) on its
# seed corpus, regression corpus and dictionary. Prints per target its
# executions and findings; exits non-zero if any target found something.
#
#   bash scripts/fuzz.sh [SECONDS]
#
# Environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_TARGETS (names,
# default all), FUZZ_JOBS (build jobs, default nproc), FUZZ_OUT (where the
# corpora grown and the inputs found are kept, default $FUZZ_BUILD_DIR/fuzz-out).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: $0 [SECONDS]  (seconds per target, default 60)" >&2
  exit 2
fi
build="${FUZZ_BUILD_DIR:-build-fuzz}"
out="${FUZZ_OUT:-$build/fuzz-out}"
jobs="${FUZZ_JOBS:-$(nproc)}"
targets=(${FUZZ_TARGETS:-text_conversions calc_command page_fields mhtml scenario_options})

# clang 14 of Debian 12 carries libFuzzer in libclang-rt-14-dev.
SUDO=""
if [ "$(id -u)" != 0 ]; then
  SUDO="sudo"
fi
missing=()
command -v clang++ >/dev/null || missing+=(clang)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed' ||
  missing+=(libclang-rt-14-dev)
command -v cmake >/dev/null || missing+=(cmake make)
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DDORNAVO_BUILD_FUZZERS=ON -DDORNAVO_SANITIZE=ON -DDORNAVO_BUILD_GUI=OFF -DDORNAVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
summary=()
for target in "${targets[@]}"; do
  corpus="$out/$target/corpus"
  artifacts="$out/$target/found"
  mkdir -p "$corpus" "$artifacts"
  dict=()
  if [ -f "fuzz/dict/$target.dict" ]; then
    dict=(-dict="fuzz/dict/$target.dict")
  fi
  seeds=()
  for dir in "fuzz/corpus/$target" "fuzz/regression/$target"; do
    if [ -d "$dir" ]; then
      seeds+=("$dir")
    fi
  done
  log="$out/$target/fuzz.log"
  echo "== $target: $seconds s =="
  set +e
  "$build/fuzz/fuzz_$target" "$corpus" "${seeds[@]}" "${dict[@]}" -max_total_time="$seconds" \
    -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
    >"$log" 2>&1
  rc=$?
  set -e
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -n1)"
  findings="$(find "$artifacts" -type f | wc -l)"
  if [ "$rc" -ne 0 ] && [ "$findings" -eq 0 ]; then
    findings=1 # ended abnormally without keeping an input: see the log
  fi
  line="$target: ${runs:-?} executions, $findings findings"
  if [ "$rc" -ne 0 ] || [ "$findings" -ne 0 ]; then
    status=1
    line="$line (exit $rc; log $log; inputs in $artifacts)"
    grep -E 'FINDING|ERROR: |runtime error|SUMMARY' "$log" | head -n 20 || true
  fi
  echo "$line"
  summary+=("$line")
done

echo "== fuzzing summary ($seconds s per target) =="
printf '%s\n' "${summary[@]}"
exit "$status"
