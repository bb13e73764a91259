#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build, and a build with AddressSanitizer and UndefinedBehavior-
# Sanitizer that stops at the first error.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs="$(nproc)"
run_suite() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORNAVO_BUILD_TESTS=ON -DDORNAVO_BUILD_GUI=ON "$@"
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs"
}

echo "== normal build =="
run_suite build -DDORNAVO_SANITIZE=OFF
echo "== sanitizer build (address, undefined) =="
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_suite build-asan -DDORNAVO_SANITIZE=ON
