#!/usr/bin/env bash
# Builds the benchmarks (release, without the windows) and runs them: every program in
# build/bench/bench/, or only those named first. The arguments after the names go to each
# program, e.g. ./bench.sh compute_bench --benchmark_filter=ReduceSmall --benchmark_min_time=0.1
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure_packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev

cmake --preset bench
cmake --build --preset bench -j "$(nproc 2>/dev/null || echo 2)"

dir=build/bench/bench
names=()
while [ $# -gt 0 ] && [[ "$1" != -* ]]; do
  names+=("$1")
  shift
done
if [ ${#names[@]} -eq 0 ]; then
  for program in "$dir"/*_bench; do
    names+=("$(basename "$program")")
  done
fi
# Every name is checked before the first run, so a typo does not wait behind long runs.
for name in "${names[@]}"; do
  if [ ! -x "$dir/$name" ]; then
    echo "error: there is no benchmark $name in $dir" >&2
    exit 1
  fi
done
for name in "${names[@]}"; do
  echo "== $name"
  "$dir/$name" "$@"
done
