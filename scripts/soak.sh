#!/usr/bin/env bash
# The soak: the headless runner of the sanitizer build (build-asan/) under
# random input, over the menus and every stage the game has, checking that
# the game neither crashes, hangs (its frame count stops), nor reports a
# sanitizer error, and that it writes nothing to standard error.
#
# usage: scripts/soak.sh [--frames N] [--seed S] [--jobs J]
#   --frames N  game frames in all (default 300000, CI's short soak; the long
#               soak is --frames 1000000)
#   --seed S    the first seed of the random input (default 1)
#   --jobs J    runs at once (default: the number of cores)
#
# Each round runs, at once, one run from the title (random keys all over the
# menus) and one run for each stage tq2_soak_script lists: through the stage
# selection for the stages it offers (a "save" with every area cleared opens
# them all), with the runner's --stage for the others. Rounds go on until the
# frames are run (a run ends early when random keys find the title's Exit). A run's folder stays in the work folder when it failed.
set -euo pipefail
cd "$(dirname "$0")/.."

frames=300000 seed=1 jobs=$(nproc)
while [ $# -gt 0 ]; do
  case $1 in
    --frames) frames=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) echo "usage: scripts/soak.sh [--frames N] [--seed S] [--jobs J]" >&2; exit 2 ;;
  esac
done

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTQ2_SANITIZE=ON -DTQ2_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs" --target tq2_runner tq2_soak_script >/dev/null

export RUNNER=$PWD/build-asan/tools/tq2_runner MAKER=$PWD/build-asan/tools/tq2_soak_script
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
export WORK=$(mktemp -d)
mapfile -t stages < <("$MAKER" stages)
kinds=$((${#stages[@]} + 1))
# Frames of one run: the soak's share of each kind, within 2000-20000.
per_run=$((frames / kinds))
[ $per_run -lt 2000 ] && per_run=2000
[ $per_run -gt 20000 ] && per_run=20000
export PER_RUN=$per_run

# One run: "RUN STAGE COLUMN ROW" (stage 0: the menus). Prints one result
# line: "ok|FAILED RUN FRAMES STAGES-SEEN REASON".
run_one() {
  local run=$1 stage=$2 column=$3 row=$4
  local dir=$WORK/run-$run heroine=$((run % 3 + 1)) args=()
  mkdir -p "$dir"
  "$MAKER" save "$dir/save"
  if [ "$stage" = 0 ]; then
    "$MAKER" script "$run" "$PER_RUN" >"$dir/script.txt"
  elif [ "$column" = - ]; then
    "$MAKER" script "$run" "$PER_RUN" >"$dir/script.txt"
    args=(--stage "$stage" --heroine "$heroine")
  else
    "$MAKER" script "$run" "$PER_RUN" "$column" "$row" "$heroine" >"$dir/script.txt"
  fi
  local code=0
  timeout 1200 "$RUNNER" --frames "$PER_RUN" --folder "$dir" --script "$dir/script.txt" --state-every 25 \
    --fields frame,room "${args[@]}" >"$dir/out.txt" 2>"$dir/err.txt" || code=$?
  local end ran time seen reason=""
  end=$(grep '^end ' "$dir/out.txt" || true)
  ran=$(sed -n 's/.* frame=\([0-9]*\).*/\1/p' <<<"$end")
  time=$(sed -n 's/.* time=\([0-9]*\).*/\1/p' <<<"$end")
  seen=$(sed -n 's/^state .* room=\([0-9]*\)$/\1/p' "$dir/out.txt" | sort -un | tr '\n' ',')
  if [ $code = 124 ]; then reason="hung (no end in 1200 s)"
  elif [ $code != 0 ]; then reason="exit code $code"
  elif [ -s "$dir/err.txt" ]; then reason="wrote to standard error"
  elif [ -z "$end" ]; then reason="no end line"
  # Ended by the time limit short of its frames: the frames stopped.
  elif [ "$ran" -lt "$PER_RUN" ] && [ "$time" -ge $((1000 + 40 * PER_RUN)) ]; then reason="frames stopped at $ran"
  fi
  if [ -n "$reason" ]; then
    echo "FAILED $run ${ran:-0} ${seen:-,} $reason (see $dir)"
  else
    echo "ok $run $ran ${seen:-,}"
    rm -rf "$dir"
  fi
}
export -f run_one

total=0 runs=0 failed=0 round=0
declare -A visited
while [ $total -lt "$frames" ]; do
  list=("$((seed + round * kinds)) 0 - -")
  for i in "${!stages[@]}"; do list+=("$((seed + round * kinds + i + 1)) ${stages[$i]}"); done
  # After the first round, only as many runs as the frames still to run ask.
  if [ $round -gt 0 ]; then
    wanted=$(((frames - total + PER_RUN - 1) / PER_RUN))
    [ $wanted -lt ${#list[@]} ] && list=("${list[@]:0:$wanted}")
  fi
  while read -r status run ran seen rest; do
    runs=$((runs + 1))
    total=$((total + ran))
    IFS=, read -ra ids <<<"$seen"
    for id in "${ids[@]}"; do [ -n "$id" ] && [ "$id" != 0 ] && visited[$id]=1; done
    if [ "$status" != ok ]; then failed=$((failed + 1)); echo "soak run $run: $rest"; fi
  done < <(printf '%s\n' "${list[@]}" | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _)
  round=$((round + 1))
done

missing=()
for line in "${stages[@]}"; do
  id=${line%% *}
  [ -n "${visited[$id]:-}" ] || missing+=("$id")
done
echo "soak: $total frames in $runs runs; stages visited: $(printf '%s\n' "${!visited[@]}" | sort -n | tr '\n' ' ')"
if [ ${#missing[@]} -gt 0 ]; then
  echo "soak: stages never reached: ${missing[*]}"
  failed=$((failed + 1))
fi
echo "soak: $((runs - failed < 0 ? 0 : runs - failed)) passed, $failed failed"
[ $failed -eq 0 ] && rm -rf "$WORK"
[ $failed -eq 0 ]
