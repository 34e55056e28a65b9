/*
 * Presses keys in small levels and checks where the player ends, what the cells and tables hold
 * and which events were raised. Most rules sit in one table of moves, each played on a fresh level
 * with a single key press. The tests after it cover what needs several presses or an unusual
 * state, such as spending keys, Escape, a game that is not running and a level without a player
 * cell.
 */
#include <functional>

#include "tests/rules/RulesFixture.h"

namespace rules_test {
namespace {

using PlayerTest = RulesTest;

constexpr std::uint16_t kRight = kVkRight;
constexpr std::uint16_t kLeft = kVkLeft;
constexpr std::uint16_t kUp = kVkUp;
constexpr std::uint16_t kDown = kVkDown;

// Expected events, in order. A refused key still reports a changed view, but no changed status.
const std::vector<std::string> kMoved = {"StatusChanged", "ViewChanged"};
const std::vector<std::string> kRefused = {"ViewChanged"};

// One key press on one level. The cells function adds to a level that already holds the player at
// the start position, and check looks at whatever the common comparisons leave out.
struct MoveCase {
  const char* name;
  int startX, startY;
  std::function<void(LevelBuilder&)> cells;
  std::uint16_t key;
  int endX, endY;
  std::vector<std::string> events;
  std::function<void(const GameState&)> check;
};

TEST_F(PlayerTest, MovesAndWhatTheyDo) {
  const auto none = [](LevelBuilder&) {};
  const auto nothing = [](const GameState&) {};
  // The edges are not symmetric. Moves to the right from column 49 and down from row 49 are
  // refused although the level reaches 50, and a player placed in column 50 cannot move up but can
  // go left. Blocks and freezing are less bound: a block can be pushed to row 50 or to column -1,
  // and a freezer at (0, 0) reaches (-4, -3).
  const MoveCase cases[] = {
      {"onto empty", 10, 10, none, kRight, 11, 10, kMoved,
       [](const GameState& s) { EXPECT_EQ(s.Grid(10, 10), Empty); }},
      {"each arrow: up", 10, 10, none, kUp, 10, 9, kMoved, nothing},
      {"each arrow: down", 10, 10, none, kDown, 10, 11, kMoved, nothing},
      {"each arrow: left", 10, 10, none, kLeft, 9, 10, kMoved, nothing},
      {"into a wall", 10, 10, [](LevelBuilder& l) { l.Set(11, 10, Wall); }, kRight, 10, 10, kRefused,
       [](const GameState& s) { EXPECT_EQ(s.Grid(11, 10), Wall); }},
      {"into a door without a key", 10, 10, [](LevelBuilder& l) { l.Set(11, 10, Door); }, kRight, 10, 10, kRefused,
       nothing},
      {"onto a key", 10, 10, [](LevelBuilder& l) { l.Set(11, 10, Key); }, kRight, 11, 10, kMoved,
       [](const GameState& s) { EXPECT_EQ(s.KeysHeld, 1); }},
      {"into a snail", 10, 10, [](LevelBuilder& l) { l.Set(10, 11, Snail); }, kDown, 10, 10, kRefused, nothing},
      {"into the generator", 10, 10, [](LevelBuilder& l) { l.Set(10, 9, SheepGenerator); }, kUp, 10, 10, kRefused,
       nothing},
      {"onto a sheep",
       10,
       10,
       [](LevelBuilder& l) { l.Set(9, 10, Sheep).Set(30, 30, Sheep); },
       kLeft,
       9,
       10,
       {"SheepEatenByPlayer", "StatusChanged", "ViewChanged"},
       [](const GameState& s) {
         EXPECT_EQ(s.SheepEaten, 1);
         // Records follow column order, so the sheep at (9, 10) is number 1 and the one at (30,
         // 30) number 2.
         EXPECT_EQ(s.SheepTable[1].Alive, 0);
         EXPECT_EQ(s.SheepTable[2].Alive, 1);
         // An eaten sheep keeps its record and is only marked dead, so the count does not fall.
         EXPECT_EQ(s.SheepCount, 2);
       }},
      {"a block onto empty", 10, 10, [](LevelBuilder& l) { l.Set(11, 10, PushableBlock); }, kRight, 11, 10, kMoved,
       [](const GameState& s) { EXPECT_EQ(s.Grid(12, 10), PushableBlock); }},
      {"a block onto a snail against a wall", 10, 10,
       [](LevelBuilder& l) { l.Set(10, 11, PushableBlock).Set(10, 12, Snail).Set(10, 13, Wall); }, kDown, 10, 11,
       kMoved,
       [](const GameState& s) {
         // The wall behind the snail is what lets the block crush it; with nothing behind, the
         // case after this one refuses the push.
         EXPECT_EQ(s.Grid(10, 12), PushableBlock);
         EXPECT_EQ(s.SnailTable[1].Alive, 0);
         EXPECT_EQ(s.SnailCount, 1);
       }},
      {"a block onto a snail with nothing behind", 10, 10,
       [](LevelBuilder& l) { l.Set(10, 9, PushableBlock).Set(10, 8, Snail); }, kUp, 10, 10, kRefused,
       [](const GameState& s) { EXPECT_EQ(s.SnailTable[1].Alive, 1); }},
      {"a block onto a block", 10, 10, [](LevelBuilder& l) { l.Set(9, 10, PushableBlock).Set(8, 10, PushableBlock); },
       kLeft, 10, 10, kRefused, nothing},
      {"a block onto a sheep", 10, 10, [](LevelBuilder& l) { l.Set(11, 10, PushableBlock).Set(12, 10, Sheep); }, kRight,
       10, 10, kRefused, nothing},
      {"a block off the left edge", 1, 10, [](LevelBuilder& l) { l.Set(0, 10, PushableBlock); }, kLeft, 0, 10, kMoved,
       [](const GameState& s) { EXPECT_EQ(s.Grid(-1, 10), PushableBlock); }},
      {"a block onto row 50", 10, 48, [](LevelBuilder& l) { l.Set(10, 49, PushableBlock); }, kDown, 10, 49, kMoved,
       [](const GameState& s) { EXPECT_EQ(s.Grid(10, 50), PushableBlock); }},
      {"onto a freezer", 10, 10, [](LevelBuilder& l) { l.Set(11, 10, FreezerTile).Set(15, 13, Wall).Set(7, 7, Key); },
       kRight, 11, 10, kMoved,
       [](const GameState& s) {
         // The freezer at (11, 10) reaches 4 columns and 3 rows each way, so columns 7 to 15 and
         // rows 7 to 13. Only empty cells freeze: the wall and the key in two corners stay, while
         // the cell the player has just left is frozen.
         for (int x = 7; x <= 15; ++x)
           for (int y = 7; y <= 13; ++y) {
             const std::uint8_t want = (x == 15 && y == 13)   ? Wall
                                       : (x == 7 && y == 7)   ? Key
                                       : (x == 11 && y == 10) ? Player
                                                              : FrozenTile;
             EXPECT_EQ(s.Grid(x, y), want) << x << "," << y;
           }
         // One cell past each side of the area must be untouched.
         EXPECT_EQ(s.Grid(6, 10), Empty);
         EXPECT_EQ(s.Grid(16, 10), Empty);
         EXPECT_EQ(s.Grid(11, 6), Empty);
         EXPECT_EQ(s.Grid(11, 14), Empty);
       }},
      {"a freezer near the edge reaches the margin", 1, 0, [](LevelBuilder& l) { l.Set(0, 0, FreezerTile); }, kLeft, 0,
       0, kMoved, [](const GameState& s) { EXPECT_EQ(s.Grid(-4, -3), FrozenTile); }},
      {"onto a stale player cell", 10, 10, [](LevelBuilder& l) { l.Set(10, 9, Player); }, kUp, 10, 9, kMoved, nothing},
      {"left from column 0", 0, 10, none, kLeft, 0, 10, kRefused, nothing},
      {"up from row 0", 10, 0, none, kUp, 10, 0, kRefused, nothing},
      {"right from column 49", 49, 10, none, kRight, 49, 10, kRefused, nothing},
      {"down from row 49", 10, 49, none, kDown, 10, 49, kRefused, nothing},
      {"up along column 50", 50, 10, none, kUp, 50, 10, kRefused, nothing},
      {"left from column 50", 50, 10, none, kLeft, 49, 10, kMoved, nothing},
      {"another key", 10, 10, none, 65, 10, 10, kRefused, nothing},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelBuilder level;
    level.Set(c.startX, c.startY, Player);
    c.cells(level);
    Play(level);
    // Stops here if the level did not put the player where the case says, before the key press
    // could hide it.
    ASSERT_EQ(PlayerAt(state), std::pair(c.startX, c.startY));
    Keypress(game, c.key);
    EXPECT_EQ(PlayerAt(state), std::pair(c.endX, c.endY));
    // Holds for refused moves as well, since the player's cell is written on every handled key.
    EXPECT_EQ(state.Grid(c.endX, c.endY), Player);
    // Holds only events from the key press, because Play empties the list after loading.
    EXPECT_EQ(Events(), c.events);
    c.check(state);
  }
}

TEST_F(PlayerTest, DoorsSpendKeys) {
  // One key and two doors in a row: the first step takes the key, the second spends it.
  Play(LevelBuilder().Set(10, 10, Player).Set(11, 10, Key).Set(12, 10, Door).Set(13, 10, Door));
  Keypress(game, kRight);
  Keypress(game, kRight);
  EXPECT_EQ(state.PlayerX, 12);
  EXPECT_EQ(state.KeysHeld, 0);
  Keypress(game, kRight);  // no key left for the second door
  EXPECT_EQ(state.PlayerX, 12);
  // The player stands on the door's cell, so its new content shows only after stepping off.
  Keypress(game, kLeft);
  EXPECT_EQ(state.Grid(12, 10), Empty);  // the opened door is gone
}

TEST_F(PlayerTest, FrozenTilesVanishUnderfoot) {
  Play(LevelBuilder().Set(10, 10, Player).Set(11, 10, FreezerTile));
  Keypress(game, kRight);
  // Stepping on the freezer froze the cell just left.
  EXPECT_EQ(state.Grid(10, 10), FrozenTile);
  Keypress(game, kLeft);
  // The player went back onto the frozen cell and now leaves it: it turns Empty and is not
  // restored. The cell below was frozen too and can be entered.
  Keypress(game, kDown);
  EXPECT_EQ(state.Grid(10, 10), Empty);
  EXPECT_EQ(state.Grid(10, 11), Player);
}

TEST_F(PlayerTest, EscapeAsksForTheTitleAndStillWritesThePlayer) {
  Play(LevelBuilder().Set(10, 10, Player));
  // Blanked by hand, so finding the player there at the end proves that Escape wrote the cell
  // although nothing moved.
  state.Grid(10, 10) = Empty;
  Keypress(game, kVkEscape);
  EXPECT_EQ(Events(), (std::vector<std::string>{"TitleRequested", "ViewChanged"}));
  EXPECT_EQ(state.Running, 0);
  EXPECT_EQ(state.Grid(10, 10), Player);
}

TEST_F(PlayerTest, KeysDoNothingWhileNotRunning) {
  // Start, unlike Play, leaves Running at 0 and does not empty the event list, so the empty list
  // below also shows that loading raises no events. The key beside the player would change grid
  // and position if a press were handled.
  Start(LevelBuilder().Set(10, 10, Player).Set(11, 10, Key));
  const GameState before = state;
  // The list needs one element type, hence the explicit conversions.
  for (std::uint16_t key : {kRight, kLeft, std::uint16_t{kVkEscape}, std::uint16_t{65}}) Keypress(game, key);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(state.Grid.cells, before.Grid.cells);
  EXPECT_EQ(state.PlayerX, 10);
}

TEST_F(PlayerTest, WithoutAPlayerCellTheFirstKeyWritesIt) {
  // Without a player cell the player starts at (0, 1). A wall there is accepted, and the first key
  // press overwrites it even though that key moves nothing.
  Play(LevelBuilder().Set(0, 1, Wall));
  EXPECT_EQ(state.Grid(0, 1), Wall);
  Keypress(game, 65);
  EXPECT_EQ(state.Grid(0, 1), Player);
}

}  // namespace
}  // namespace rules_test
