#!/usr/bin/env bash
# Builds the fuzzers (clang and libFuzzer, with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs them, all at once, each
# from its seeds in fuzz/corpus/NAME.
#
# usage: scripts/fuzz.sh [--runs N | --seconds S] [NAME...]
#   --runs N     N inputs for each fuzzer
#   --seconds S  each fuzzer for S seconds instead
#   NAME         settings, script, image, wave, midi (default: all)
# Without --runs or --seconds each fuzzer runs the short count CI runs.
#
# The corpus each run grows stays in build-fuzz/corpus/NAME for the next run.
# An input that breaks a reader is written to build-fuzz/found/NAME/; once
# the fault is fixed, copy it into fuzz/found/NAME/, where the corpus test
# (tests/fuzz_corpus) runs it in every build from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="" seconds="" names=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
[ ${#names[@]} -gt 0 ] || names=(settings script image wave midi)

# Inputs a fuzzer runs in CI: a few seconds each (the WAVE decoder's
# resampling makes its inputs the slowest).
ci_runs() {
  case $1 in
    wave) echo 10000 ;;
    image|settings) echo 50000 ;;
    *) echo 200000 ;;
  esac
}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ2_FUZZ=ON \
  -DTQ2_BUILD_TESTS=OFF -DTQ2_BUILD_BENCH=OFF >/dev/null
targets=()
for name in "${names[@]}"; do targets+=("tq2_fuzz_$name"); done
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

pids=()
for name in "${names[@]}"; do
  corpus=build-fuzz/corpus/$name found=build-fuzz/found/$name
  mkdir -p "$corpus" "$found"
  cp -n fuzz/corpus/"$name"/* "$corpus"/
  limit=(-runs="${runs:-$(ci_runs "$name")}")
  [ -n "$seconds" ] && limit=(-max_total_time="$seconds")
  build-fuzz/fuzz/tq2_fuzz_"$name" "${limit[@]}" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$found/" "$corpus" >"build-fuzz/$name.log" 2>&1 &
  pids+=($!)
done

failed=0 passed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then status=ok; passed=$((passed + 1)); else status=FAILED; failed=$((failed + 1)); fi
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$name.log")
  time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "build-fuzz/$name.log")
  echo "fuzz $name: $status, ${inputs:-?} inputs in ${time:-?} s, corpus $(ls "build-fuzz/corpus/$name" | wc -l)"
  if [ $status = FAILED ]; then
    grep -a -E "ERROR|broken promise|SUMMARY|Test unit written" "build-fuzz/$name.log" | head -n 20
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ $failed -eq 0 ]
