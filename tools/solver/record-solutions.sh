#!/bin/bash
# Records a winning script for bundled levels with the automatic player, and
# the clock it wins at, into data/solutions; then prints each level's win
# rate over 50 clocks (WIN_RATE_TRIES, 0 for none) as rows of the table in
# docs/levels.md.
#
#   tools/solver/record-solutions.sh BUILD_DIR [LEVEL ...]
#
# LEVEL is a level's name in the game folder: level06, night03. With none
# named, every level of both campaigns is recorded. Run it after changing a
# level: its old script no longer wins it.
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
game=$build/game
solutions=$(cd "$(dirname "$0")/../../data/solutions" && pwd)
clocks=$solutions/clocks.txt
tries=${WIN_RATE_TRIES:-50}

if [ $# -eq 0 ]; then
  set -- $(bundled_levels)
fi

for level in "$@"; do
  # The quickest win at a few clocks.
  result=$("$tool" solve "$game/$level.lvl" --tries 5 --threads "${SOLVE_THREADS:-4}" --script "$solutions/$level.script") || {
    echo "$level: no win in 5 tries" >&2
    echo "$result" >&2
    continue
  }
  clock=$(sed -n 's/^script .* clock \([0-9]*\)$/\1/p' <<<"$result")
  grep -v "^$level " "$clocks" >"$clocks.new" || true
  echo "$level $clock" >>"$clocks.new"
  { grep '^#' "$clocks.new"; grep -v '^#' "$clocks.new" | sort; } >"$clocks"
  rm "$clocks.new"
  echo "$level: won at clock $clock" >&2
done

[ "$tries" -gt 0 ] || exit 0
echo "| Level | Won | Sheep eaten, fewest to most | Ticks, fewest to most |"
echo "|---|---|---|---|"
for level in "$@"; do
  out=$("$tool" solve "$game/$level.lvl" --tries "$tries" --threads "${SOLVE_THREADS:-4}" || true)
  rate=$(sed -n 's/^win rate \([0-9]*\/[0-9]*\) .*/\1/p' <<<"$out")
  eaten=$(awk '$3 == "won" { print $5 }' <<<"$out" | sort -n | sed -n '1p;$p' | paste -sd- -)
  ticks=$(awk '$3 == "won" { print $9 }' <<<"$out" | sort -n | sed -n '1p;$p' | paste -sd- -)
  echo "| ${level#level} | $rate | ${eaten:-none} | ${ticks:-none} |"
done
