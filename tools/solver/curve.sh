#!/bin/bash
# Draws the difficulty curve of measured levels as text: a bar a level, the
# view-limited player's median game in ticks (one # for 20 ticks) and an x
# for each game it lost. Reads rows of the figures table, as
# measure-levels.sh prints them, on standard input.
#
#   tools/solver/measure-levels.sh build/release | tools/solver/curve.sh
set -euo pipefail

awk -F'|' '
  function trim(s) { gsub(/^ +| +$/, "", s); return s }
  trim($3) == "view" {
    level = trim($2)
    split(trim($4), won, "/")
    median = trim($5) + 0
    bar = ""
    for (i = 0; i < int((median + 10) / 20); ++i) bar = bar "#"
    for (i = 0; i < won[2] - won[1]; ++i) bar = bar "x"
    printf "%-8s %4d %s\n", level, median, bar
  }'
