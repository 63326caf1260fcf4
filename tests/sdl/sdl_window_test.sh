#!/usr/bin/env bash
# The real game under Xvfb, with no window manager.
#
# usage: sdl_window_test.sh smoke|second-instance GAME PROBE OUTDIR
#   smoke            a window titled "Tessaquin2" with a 640x480 client area
#                    appears; its screenshot is taken (OUTDIR/smoke.png); a window
#                    manager's close request ends the game with exit code 1
#   second-instance  a second start ends with exit code 0, without a window,
#                    while the first keeps running
#   quiet            with the machine's own audio (none on a machine without a
#                    sound card), the game writes nothing to either stream
# Exit code 0 passed, 1 failed, 77 skipped (another Tessaquin2 of this user
# is running, so the game cannot start here).
set -uo pipefail

mode=$1 game=$2 probe=$3 outdir=$4
title=Tessaquin2
start_timeout=60  # seconds for the window to appear and reach its size
exit_timeout=60   # seconds for the game to end after the close request

# What the screenshot must show: the title screen, a picture of many colours
# (the loading frames before it are black). Pictures are taken every half
# second until the title is there or title_timeout seconds have passed.
min_colours=64
title_timeout=60

work=$(mktemp -d)
xvfb_pid="" game_pid="" second_pid=""

fail() { echo "FAIL: $*"; exit 1; }

cleanup() {
  for pid in $second_pid $game_pid $xvfb_pid; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Leaks inside the X and SDL libraries are not ours to report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export SDL_AUDIODRIVER=dummy

# A private X server on the first free display number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"

# The game's single-instance lock (as platform/sdl takes it): in the user's
# runtime folder when there is one, else in /tmp.
uid=$(id -u)
if [ -d "/run/user/$uid" ] && [ -O "/run/user/$uid" ]; then
  lock="/run/user/$uid/tessaquin2.lock"
else
  lock="/tmp/tessaquin2-$uid.lock"
fi
lock_held() { ! flock -n "$lock" true 2>/dev/null; }

# Another Tessaquin2 of this user (a player, a test run elsewhere) keeps the
# game from starting here: wait a while for it to end, else skip.
wait_for_free_lock() {
  for _ in $(seq 600); do lock_held || return 0; sleep 0.1; done
  echo "SKIP: another $title is running"; exit 77
}

# Starts the game in the background; game_pid.
start_game() {
  (cd "$work" && exec "$game") >"$work/game.log" 2>&1 &
  game_pid=$!
}

# Waits for the game's window at 640x480; sets window. Returns 2 when the game
# ended at once with code 0 because another instance took the lock meanwhile.
wait_for_window() {
  local deadline=$((SECONDS + start_timeout)) geometry=""
  window=""
  while [ $SECONDS -lt $deadline ]; do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid"; local code=$?
      game_pid=""
      if [ $code -eq 0 ] && lock_held; then return 2; fi
      cat "$work/game.log"
      fail "the game ended with code $code before its window appeared"
    fi
    window=$("$probe" find "$title" | head -n1)
    if [ -n "$window" ]; then
      geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
      [ "$geometry" = "640x480" ] && return 0
    fi
    sleep 0.1
  done
  fail "no window titled $title with a 640x480 client area (last seen: ${window:-none} ${geometry:-})"
}

# Starts the game once its lock is free and waits for its window; starts
# again when another instance was quicker to take the lock.
start_game_with_window() {
  for _ in 1 2 3 4 5; do
    wait_for_free_lock
    start_game
    wait_for_window && return 0
  done
  echo "SKIP: other instances keep taking the lock"; exit 77
}

# Waits for a process of this shell to end; sets code to its exit code, or
# to "timeout".
wait_exit() {
  local pid=$1 deadline=$((SECONDS + exit_timeout))
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && { code=timeout; return; }
    sleep 0.1
  done
  wait "$pid"; code=$?
}

close_and_expect_code_one() {
  "$probe" close "$window" || fail "the close request could not be sent"
  wait_exit "$game_pid"
  [ "$code" = timeout ] && fail "the game did not end within ${exit_timeout}s of the close request"
  game_pid=""
  [ "$code" = 1 ] || { cat "$work/game.log"; fail "exit code $code after the close request, expected 1"; }
}

case $mode in
  smoke)
    start_game_with_window
    echo "window $window: 640x480 client area"
    for _ in $(seq $((title_timeout * 2))); do
      shot=$("$probe" shot "$window" "$outdir/smoke.png") || fail "the screenshot failed"
      read -r width height colours <<<"$shot"
      [ "$colours" -ge "$min_colours" ] && break
      sleep 0.5
    done
    [ "$width" = 640 ] && [ "$height" = 480 ] || fail "screenshot of ${width}x${height}, expected 640x480"
    [ "$colours" -ge "$min_colours" ] || fail "screenshot has $colours colours, expected at least $min_colours"
    echo "screenshot $outdir/smoke.png: ${width}x${height}, $colours colours"
    close_and_expect_code_one
    echo "closed: exit code 1"
    ;;
  second-instance)
    start_game_with_window
    first_pid=$game_pid
    (cd "$work" && exec "$game") >"$work/second.log" 2>&1 &
    second_pid=$!
    wait_exit "$second_pid"
    [ "$code" = timeout ] && fail "the second start did not end"
    second_pid=""
    [ "$code" = 0 ] || { cat "$work/second.log"; fail "the second start ended with code $code, expected 0"; }
    kill -0 "$first_pid" 2>/dev/null || fail "the first instance ended"
    count=$("$probe" find "$title" | wc -l)
    [ "$count" = 1 ] || fail "$count windows titled $title"
    echo "second start: exit code 0, the first still runs"
    close_and_expect_code_one
    ;;
  quiet)
    unset SDL_AUDIODRIVER
    start_game_with_window
    sleep 2  # the sound start-up is behind it
    close_and_expect_code_one
    [ -s "$work/game.log" ] && { cat "$work/game.log"; fail "the game wrote to its output"; }
    echo "nothing written"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
exit 0
