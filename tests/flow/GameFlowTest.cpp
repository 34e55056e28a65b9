// The road of a game through its screens, event by event, as the flow tells
// the window: which screen each event leads to, which cues it plays, and the
// flags behind Button1.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "frontend/logic/GameFlow.h"
#include "platform/Random.h"
#include "tests/support/LevelBuilder.h"

namespace {

using frontend::Cue;
using frontend::IntroStep;
using frontend::Screen;
using testing_support::LevelBuilder;
using testing_support::OneStepWin;
using testing_support::SnailTakesTheSheep;

// TicksUntilOver stands for up to 100 ticks in a row; each of the others makes a single call into
// the flow.
enum class Event { Play, About, Button1, NextLevel, Tick, TicksUntilOver, Right, Escape, Pause, Resume, Restart };

using Cues = std::vector<Cue>;

// One event and what must hold right after it, with running compared to the rules' own Running.
// The two flags default to 0, so a row spells them out only on the About and Final screens.
struct Row {
  Event event;
  Screen screen;
  Cues cues;
  int running;
  int aboutShowing = 0;
  int finalShowing = 0;
};

// A window with nothing in it but what the flow says: the scene last shown
// and the cues played, the intro's as its steps name them.
class FlowTest : public ::testing::Test, public rules::GameEvents {
 protected:
  testing_support::TempDir dir;
  platform::ManualClock clock{43'200'000};
  platform::Generator random{clock};
  rules::GameState state;
  frontend::GameLevels levels;
  frontend::TextTables tables;
  frontend::ViewCache cache;
  std::string sheepNoun = "Sheep", snailNoun = "Snails", listName = "levels.lst";
  // The flow works on the members above, so they must stay declared before it. Passing *this makes
  // the fixture the receiver of the rules' events.
  frontend::GameFlow flow{
      frontend::FlowSession{{state, *this, random}, levels, tables, cache, sheepNoun, snailNoun, listName}};
  frontend::Scene shown;
  Cues cues;
  std::vector<std::string> reported;

  // The texts must be filled in before any event, since the scenes take their captions and
  // passwords from these tables.
  void SetUp() override { frontend::FillTextTables(tables, random); }

  // Levels count from 1: three builders become level1.lvl to level3.lvl in slots 1 to 3, with
  // LevelCount 3. The flow sees the list although it was built earlier, because it shares this
  // levels object.
  void WriteLevels(const std::vector<LevelBuilder>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string name = dir / ("level" + std::to_string(i + 1) + ".lvl");
      list[i].WriteTo(name);
      levels.LevelList[static_cast<int>(i) + 1] = name;
    }
    levels.LevelCount = static_cast<std::int16_t>(list.size());
  }

  // The callback keeps only the message and returns, so a failed load does not end the test. It
  // holds this, and so must not outlive the fixture.
  frontend::ReportError Report() {
    return [this](const std::exception& error) { reported.push_back(error.what()); };
  }

  // What the window does with a scene: a level intro runs its steps.
  void Show(const frontend::Scene& scene) {
    shown = scene;
    if (scene.Showing != Screen::LevelIntro) return;
    // The cues are collected in the order of the intro's steps, so a swapped pair of steps would
    // fail against kIntro.
    for (const IntroStep step : frontend::kIntroSteps) {
      if (step == IntroStep::PlayWoolbixCueToItsEnd) cues.push_back(Cue::woolbixsound);
      if (step == IntroStep::PlaySnailzCueToItsEnd) cues.push_back(Cue::snailzsound);
    }
  }

  void Happen(Event event) {
    // Calls that return a scene have it shown here. Tick and KeyDown hand back nothing that is
    // used, so a change of screen they cause reaches shown only through TitleRequested or
    // LevelOver below.
    switch (event) {
      case Event::Play: Show(frontend::PlayTheGame(flow, "PASSWORD", Report())); break;
      case Event::About: Show(frontend::AboutTheGame(flow)); break;
      case Event::Button1: Show(frontend::PressButton1(flow)); break;
      case Event::NextLevel: Show(frontend::NextLevel(flow, Report())); break;
      case Event::Tick: frontend::Tick(flow); break;
      case Event::TicksUntilOver:
        // LevelOver changes shown during a tick and so ends the loop. The limit of 100 makes a
        // level that never ends fail its row instead of hanging the test.
        for (int i = 0; i < 100 && shown.Showing == Screen::Play; ++i) frontend::Tick(flow);
        break;
      case Event::Right: frontend::KeyDown(flow, rules::kVkRight); break;
      case Event::Escape: frontend::KeyDown(flow, rules::kVkEscape); break;
      case Event::Pause: frontend::SetPaused(flow, true); break;
      case Event::Resume: frontend::SetPaused(flow, false); break;
      case Event::Restart:
        // An empty result means there was nothing to restart: the last scene stays and no intro
        // cue is added.
        if (const auto scene = frontend::Restart(flow, Report())) Show(*scene);
        break;
    }
  }

  // Plays the rows in order on one flow, so each row starts from the state the row before it left.
  // Cues are cleared per row and must match exactly, which also catches a cue played when none is
  // due. The screen is checked twice, in the scene last shown and in the flow itself, so that the
  // two cannot drift apart.
  void Walk(const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& row = rows[i];
      SCOPED_TRACE("row " + std::to_string(i + 1));
      cues.clear();
      Happen(row.event);
      EXPECT_EQ(shown.Showing, row.screen);
      EXPECT_EQ(flow.Showing, row.screen);
      EXPECT_EQ(cues, row.cues);
      EXPECT_EQ(state.Running, row.running);
      EXPECT_EQ(flow.AboutShowing, row.aboutShowing);
      EXPECT_EQ(flow.FinalShowing, row.finalShowing);
    }
    EXPECT_TRUE(reported.empty());
  }

  void SheepEatenByPlayer() override { cues.push_back(Cue::munchiessound); }
  void SheepEatenBySnail() override { cues.push_back(Cue::numnumsound); }
  void StatusChanged() override {}
  void ViewChanged() override {}
  // Called from inside KeyDown or Tick, so the flow is entered again before that outer call has
  // returned. Escape during play reaches the title this way.
  void TitleRequested() override { Show(frontend::ShowTitleScreen(flow)); }
  void LevelOver(bool won) override { Show(frontend::ShowLevelOutcome(flow, won)); }
};

const Cues kIntro = {Cue::woolbixsound, Cue::snailzsound};

TEST_F(FlowTest, AGameGoesFromTheTitleThroughIntroPlayAndLevelEndToTheFinalScreenAndBack) {
  // Level 1 is won with one step and level 2 is lost to its snail, so the walk passes through both
  // outcomes. Eating the last sheep leaves Running at 1; it is the following tick that ends the
  // level.
  WriteLevels({OneStepWin(), SnailTakesTheSheep(), OneStepWin()});
  Walk({
      {Event::Escape, Screen::Title, {}, 0},
      {Event::About, Screen::About, {}, 0, 1},
      {Event::Tick, Screen::About, {}, 0, 1},
      {Event::Button1, Screen::Title, {}, 0},
      {Event::Play, Screen::LevelIntro, kIntro, 0},
      {Event::Right, Screen::LevelIntro, {}, 0},
      {Event::Tick, Screen::LevelIntro, {}, 0},
      {Event::Button1, Screen::Play, {}, 1},
      {Event::Right, Screen::Play, {Cue::munchiessound}, 1},
      {Event::Tick, Screen::LevelEnd, {}, 0},
      {Event::Escape, Screen::LevelEnd, {}, 0},
      {Event::NextLevel, Screen::LevelIntro, kIntro, 0},
      {Event::Button1, Screen::Play, {}, 1},
      {Event::TicksUntilOver, Screen::LevelEnd, {Cue::numnumsound}, 0},
      // A loss plays the same level again.
      {Event::NextLevel, Screen::LevelIntro, kIntro, 0},
      {Event::Button1, Screen::Play, {}, 1},
      {Event::Escape, Screen::Title, {}, 0},
      // The password box still says PASSWORD: the game starts afresh.
      {Event::Play, Screen::LevelIntro, kIntro, 0},
      {Event::Button1, Screen::Play, {}, 1},
      {Event::Right, Screen::Play, {Cue::munchiessound}, 1},
      {Event::Tick, Screen::LevelEnd, {}, 0},
  });
  // The walk had reached level 2 before Escape, so 1 shows that Play started over. It also shows
  // that winning alone does not move on: that waits for NextLevel.
  EXPECT_EQ(levels.CurrentLevel, 1);
}

// With one level in the list, NextLevel after the win has nowhere to go but the final screen.
// Button1 must clear FinalShowing there, and the last two rows show that About then works with no
// flag left over.
TEST_F(FlowTest, WinningTheLastLevelShowsTheFinalScreenWhoseButtonGoesBackToTheTitle) {
  WriteLevels({OneStepWin()});
  Walk({
      {Event::Play, Screen::LevelIntro, kIntro, 0},
      {Event::Button1, Screen::Play, {}, 1},
      {Event::Right, Screen::Play, {Cue::munchiessound}, 1},
      {Event::Tick, Screen::LevelEnd, {}, 0},
      {Event::NextLevel, Screen::Final, {}, 0, 0, 1},
      {Event::Tick, Screen::Final, {}, 0, 0, 1},
      {Event::Escape, Screen::Final, {}, 0, 0, 1},
      {Event::Button1, Screen::Title, {}, 0},
      {Event::About, Screen::About, {}, 0, 1},
      {Event::Button1, Screen::Title, {}, 0},
  });
}

// A pause leaves Running at 1, so the proof that it holds is the missing munchies cue: the same
// step to the right eats the sheep once play is resumed.
TEST_F(FlowTest, OnlyPlayPausesAndRestartsAndAPausedLevelTakesNoTickAndNoMove) {
  WriteLevels({OneStepWin()});
  Walk({
      {Event::Pause, Screen::Title, {}, 0},
      {Event::Restart, Screen::Title, {}, 0},
      {Event::Play, Screen::LevelIntro, kIntro, 0},
      {Event::Pause, Screen::LevelIntro, {}, 0},
      {Event::Restart, Screen::LevelIntro, {}, 0},
      {Event::Button1, Screen::Play, {}, 1},
      {Event::Pause, Screen::Play, {}, 1},
      {Event::Right, Screen::Play, {}, 1},
      {Event::Tick, Screen::Play, {}, 1},
      {Event::Restart, Screen::LevelIntro, kIntro, 0},
      {Event::Button1, Screen::Play, {}, 1},
      {Event::Pause, Screen::Play, {}, 1},
      {Event::Resume, Screen::Play, {}, 1},
      {Event::Right, Screen::Play, {Cue::munchiessound}, 1},
      {Event::Tick, Screen::LevelEnd, {}, 0},
      {Event::Pause, Screen::LevelEnd, {}, 0},
      {Event::Restart, Screen::LevelEnd, {}, 0},
  });
  // The walk asked for a pause again after the level had ended, and that request must not stick.
  EXPECT_FALSE(flow.Paused);
}

TEST_F(FlowTest, WasdMoveAsTheArrowsDuringPlayOnly) {
  // The sheep stands far from the player, so none of the steps below can eat it and end the level.
  WriteLevels({LevelBuilder(1).Set(10, 10, rules::Player).Set(30, 30, rules::Sheep)});
  Happen(Event::Play);
  // This key comes during the intro and must be dropped, or the player would start play at 11
  // instead of 10.
  frontend::KeyDown(flow, 'D');
  Happen(Event::Button1);
  EXPECT_EQ(state.PlayerX, 10);
  // The steps go round a square back to (10, 10), with y growing downwards. The first tuple is
  // spelled out because the element type is deduced from it; the braced ones take that type.
  for (const auto& [key, x, y] : {std::tuple{'D', 11, 10}, {'S', 11, 11}, {'A', 10, 11}, {'W', 10, 10}}) {
    frontend::KeyDown(flow, static_cast<std::uint16_t>(key));
    EXPECT_EQ(std::pair(int{state.PlayerX}, int{state.PlayerY}), std::pair(x, y)) << key;
  }
}

TEST_F(FlowTest, EachScreenCarriesItsTexts) {
  WriteLevels({SnailTakesTheSheep()});
  // Copied before the game starts, so the intro is held to the caption that was current then,
  // whatever happens to the index later.
  const std::string caption = tables.ButtonCaptions[tables.CaptionIndex];
  Happen(Event::Play);
  EXPECT_EQ(shown.Button1Caption, caption);
  EXPECT_EQ(shown.SheepCount, "Sheep: 1");
  EXPECT_EQ(shown.SnailCount, "Snails: 1");
  // The password table is indexed by level number, so level 1 uses entry 1.
  EXPECT_EQ(shown.Password, "Password: " + tables.PasswordTable[1]);
  Happen(Event::Button1);
  Happen(Event::TicksUntilOver);
  EXPECT_EQ(shown.OutcomeCaption, "Rectum. Gotta do the level again.");
  // These two scenes are checked as returned, without Show, so shown still holds the level's end.
  EXPECT_EQ(frontend::AboutTheGame(flow).Button1Caption, "&Okey Dokey");
  EXPECT_EQ(frontend::ShowFinalScreen(flow).Button1Caption, "&That's crap");
}

TEST_F(FlowTest, ALevelThatCannotBeLoadedIsReportedAndLeadsBackToTheTitle) {
  WriteLevels({OneStepWin()});
  // LevelCount stays 1, so the flow believes in the level and fails only on loading it. Walk would
  // not do here, as it demands that nothing was reported.
  levels.LevelList[1] = dir / "gone.lvl";
  Happen(Event::Play);
  EXPECT_EQ(shown.Showing, Screen::Title);
  EXPECT_TRUE(cues.empty());
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(FlowTest, WithNoLevelsThePlayButtonSaysSoAndStaysOnTheTitle) {
  // Unlike a level that fails to load, an empty list is not sent to the report callback: the
  // exception reaches the caller. No scene is shown then, so only the flow's own screen can be
  // checked.
  EXPECT_THROW(Happen(Event::Play), std::runtime_error);
  EXPECT_EQ(flow.Showing, Screen::Title);
}

}  // namespace
