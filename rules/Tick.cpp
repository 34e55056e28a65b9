#include "rules/GameState.h"

namespace rules {

void Timer1Timer(Game& game) {
  GameState& s = game.State;
  if (s.Running != 1) return;
  ++s.TickMod2;
  ++s.TickMod10;
  MoveSheep(game);
  if (s.TickMod2 == 1) MoveSnails(game);
  if (s.TickMod10 == 5 && s.GeneratorPresent == 1) BreedSheep(game);
  game.Events.ViewChanged();
  if (s.TickMod2 == 2) s.TickMod2 = 0;
  if (s.TickMod10 == 10) s.TickMod10 = 0;
  // A full sheep table ends the level with sheep still alive (docs/hacking.md, "Not bugs").
  if (AllSheepDead(s) || SheepTableFull(s)) {
    s.Running = 0;
    game.Events.LevelOver(s.SheepEaten >= s.SheepNeeded);
  }
}

}  // namespace rules
