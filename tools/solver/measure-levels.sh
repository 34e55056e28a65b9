#!/bin/bash
# Measures bundled levels with both automatic players, the all-seeing one
# and the one that sees only the game's view, over 50 clocks each
# (MEASURE_TRIES), on 4 threads (SOLVE_THREADS), and prints a row of the
# figures table in docs/levels.md for each level and player. A game the
# view-limited player has not ended after 2400 ticks (20 minutes) counts as
# unfinished.
#
#   tools/solver/measure-levels.sh BUILD_DIR [LEVEL ...]
#
# LEVEL is a level's name in the game folder (level06, night03); with none
# named, every level of both campaigns is measured.
set -euo pipefail

# Both campaigns' levels, as their level lists name them: level01 ... night16.
bundled_levels() {
  cat "$build/game/levels.lst" "$build/game/night.lst" | tr -d '\r' | sed 's/\.lvl$//'
}

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [LEVEL ...]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
shift
tool=$build/tools/woolbix-tool/woolbix-tool
tries=${MEASURE_TRIES:-50}
threads=${SOLVE_THREADS:-4}
[ $# -gt 0 ] || set -- $(bundled_levels)

echo "| Level | Player | Won | Ticks, median | Ticks, longest | After the quota, median | Full table | Unfinished |"
echo "|---|---|---|---|---|---|---|---|"
for level in "$@"; do
  for player in all view; do
    flag=
    [ "$player" = all ] || flag="--view --max-ticks 2400"
    out=$("$tool" solve "$build/game/$level.lvl" --tries "$tries" --threads "$threads" $flag || true)
    rate=$(sed -n 's/^win rate \([0-9]*\/[0-9]*\) .*/\1/p' <<<"$out")
    read -r median longest after < <(sed -n 's/^ticks median \([0-9]*\) longest \([0-9]*\) after quota median \(.*\)$/\1 \2 \3/p' <<<"$out")
    full=$(grep -c ' table full$' <<<"$out" || true)
    unfinished=$(grep -c '^clock [0-9]* unfinished' <<<"$out" || true)
    name=all-seeing
    [ "$player" = all ] || name=view
    echo "| ${level#level} | $name | $rate | $median | $longest | $after | $full | $unfinished |"
  done
done
