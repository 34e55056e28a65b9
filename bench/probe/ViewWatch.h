// What the play area must repaint, worked out apart from the view's own
// cache: the positions whose cell code differs from what was last drawn
// there, set against what a redraw reports it painted.
#pragma once

#include <array>
#include <cstdint>

#include "rules/GameState.h"

namespace bench {

// The codes of the 10 x 10 positions, column by column, around the player.
using ViewCodes = std::array<std::uint8_t, 100>;

ViewCodes ViewAround(const rules::GameState& state);
int ChangedPositions(const ViewCodes& drawn, const ViewCodes& now);

// Redraws counted one by one: how many positions each should have painted
// and how many it did.
struct RedrawTally {
  int redraws = 0;
  int changed = 0;           // positions whose code changed, summed
  int painted = 0;           // positions painted, summed
  int mismatched = 0;        // redraws that painted other than what changed
  int still = 0;             // redraws with nothing changed in view
  int stillThatPainted = 0;  // ... that painted anyway
  int mostPainted = 0;       // the dearest redraw

  void Add(int changedPositions, int paintedPositions);
};

}  // namespace bench
