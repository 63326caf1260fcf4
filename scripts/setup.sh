#!/usr/bin/env bash
# Installs every Debian 12 package needed to build, run and test the game.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config
  # libraries the game links
  libsdl2-dev libpng-dev zlib1g-dev libfluidsynth-dev libasound2-dev
  # music synthesis: the small General MIDI soundfont
  timgm6mb-soundfont
  # asset generation: glyph and label rendering
  libfreetype-dev fonts-ipafont-gothic fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev googletest libbenchmark-dev
  # the smoke test of the real window
  xvfb x11-utils xdotool libx11-dev
  # listening to and inspecting rendered audio
  sox
  # fuzzing: clang and its libFuzzer
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "setup: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
