#!/usr/bin/env bash
# Starts the real game on a narrow display of its own, makes its window square, taps play and turns the first
# wheel. It has no sound device, and its home and working folder must stay empty. Usage: window_test.sh GAME
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
mkdir "$scratch/home"

fail() {
  echo "$1; the game said:" >&2
  cat "$scratch/said" >&2
  exit 1
}

# Tries again and again, so that a slow machine only takes longer.
eventually() {
  local what=$1
  shift
  for _ in {1..600}; do
    "$@" && return
    sleep 0.2
  done
  fail "never happened: $what"
}

Xvfb -displayfd 1 -fbdir "$scratch" -screen 0 1024x960x24 -nolisten tcp -noreset >"$scratch/display" 2>/dev/null &
eventually "the display started" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY

# The graphics driver keeps a cache on disk and memory that it never frees; neither is the game's doing.
env -C "$scratch/home" -u XDG_CACHE_HOME HOME="$scratch/home" MESA_SHADER_CACHE_DISABLE=true ASAN_OPTIONS=detect_leaks=0 \
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$1" >"$scratch/said" 2>&1 &
game=$!

# Xvfb keeps its screen in a file in XWD format.
header() { od -An -tu4 --endian=big -j "$1" -N 4 "$scratch/Xvfb_screen0"; }
is_colour() {
  local at=$(($(header 0) + 12 * $(header 76) + $2 * $(header 48) + 4 * $1))
  [[ $(od -An -tx4 -j "$at" -N 4 "$scratch/Xvfb_screen0") == *"$3" ]]
}

fits_display() { [[ $(xdotool search --name '^Ball Factory$' getwindowgeometry 2>/dev/null) == *1024x576 ]]; }

# In a window of 960 by 960 a world unit is 90 pixels, and the origin is at (480, 480).
make_square() {
  xdotool search --name '^Ball Factory$' windowsize 960 960 windowmove 0 0 2>/dev/null &&
    is_colour 480 100 26324d && is_colour 480 900 26324d && is_colour 900 740 8fd48c
}
tap_until() { xdotool mousemove "$1" "$2" click 1 && is_colour "$3" "$4" "$5"; }

eventually "a window as wide as the display" fits_display
eventually "the title scene between two bars" make_square
eventually "play led to the teal cabinet" tap_until 643 469 180 612 22b3bf
eventually "the wheel brought the rubber to the roller" tap_until 131 480 480 305 9b6bdf

kill "$game"
wait "$game" || fail "it did not close cleanly"
[[ $(grep -c "sound" "$scratch/said") == 1 ]] || fail "no single line about the missing sound device"
[[ -z $(ls -A "$scratch/home") ]] || fail "it wrote a file"
