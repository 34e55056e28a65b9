// Events for running the rules where nobody watches: the tools that load or
// play a level only to look at the state, and the benchmarks.
#pragma once

#include "rules/GameState.h"

namespace rules {

class SilentEvents final : public GameEvents {
 public:
  void SheepEatenByPlayer() override {}
  void SheepEatenBySnail() override {}
  void StatusChanged() override {}
  void ViewChanged() override {}
  void TitleRequested() override {}
  void LevelOver(bool) override {}
};

}  // namespace rules
