/*
 * Turns buttons, keys and timer ticks into changes of one shared GameFlow, and hands back a Scene
 * wherever the screen changes. Showing sets the flow's screen and the scene's together, so the two
 * agree. A level goes from IntroduceLevel through PressButton1, which sets Running, to
 * ShowLevelOutcome and then NextLevel, which brings another intro or the final screen. While
 * Paused is set, ticks and all keys but Escape stop here and do not reach the rules.
 */
#include "frontend/logic/GameFlow.h"

#include "frontend/logic/LabelTexts.h"
#include "platform/Error.h"

namespace frontend {

namespace {

Scene Showing(GameFlow& flow, Screen screen, std::string button1Caption = {}) {
  flow.Showing = screen;
  Scene scene;
  scene.Showing = screen;
  scene.Button1Caption = std::move(button1Caption);
  return scene;
}

}  // namespace

Scene ShowTitleScreen(GameFlow& flow) {
  flow.Session.Game.State.Running = 0;
  // A level left while paused would otherwise keep the flag, and in the next one Tick would skip
  // the timer and KeyDown drop the moves.
  flow.Paused = false;
  return Showing(flow, Screen::Title);
}

Scene PlayTheGame(GameFlow& flow, const std::string& password, const ReportError& report) {
  const FlowSession& s = flow.Session;
  const int level = LookUpPassword(s.Levels, s.Tables, password);
  // With an empty list the lookup still answers 1, which names no level, so the count is tested
  // before that number is used.
  if (s.Levels.LevelCount == 0) {
    // With no list named (a graphics set that could not be read), there is no list to blame.
    if (s.LevelListFileName.empty())
      throw platform::Error("There are no levels to play: the graphics set names no level list");
    throw platform::Error("There are no levels to play: no line of the level list " + s.LevelListFileName +
                              " names a level file that exists",
                          platform::kNoIoCode, s.LevelListFileName, "no line names a level file that exists");
  }
  return IntroduceLevel(flow, level, report);
}

Scene AboutTheGame(GameFlow& flow) {
  // Makes Button1's next press the way back to the title; with both flags 0 a press starts play.
  flow.AboutShowing = 1;
  return Showing(flow, Screen::About, "&Okey Dokey");
}

Scene IntroduceLevel(GameFlow& flow, int k, const ReportError& report) {
  FlowSession& s = flow.Session;
  std::string caption = TakeButtonCaption(s.Tables);
  // Without this a redraw would skip the positions where the new level has the same cell code as
  // the one drawn last.
  ResetViewCache(s.Cache);
  try {
    // Levels count from 1, and k picks both the level file and its password.
    rules::StartLevel(s.Game, s.Levels.LevelList[k]);
  } catch (const std::exception& error) {
    report(error);
    return ShowTitleScreen(flow);
  }
  Scene scene = Showing(flow, Screen::LevelIntro, std::move(caption));
  scene.SheepCount = CountText(s.SheepNoun, s.Game.State.SheepNeeded);
  scene.SnailCount = CountText(s.SnailNoun, s.Game.State.SnailCount);
  scene.Password = PasswordText(s.Tables.PasswordTable[k]);
  return scene;
}

Scene PressButton1(GameFlow& flow) {
  rules::GameState& state = flow.Session.Game.State;
  if (flow.AboutShowing == 0 && flow.FinalShowing == 0) {
    state.Running = 1;
    return Showing(flow, Screen::Play);
  }
  if (flow.FinalShowing == 0) {
    flow.AboutShowing = 0;
  } else {
    flow.FinalShowing = 0;
    state.Running = 0;
  }
  return ShowTitleScreen(flow);
}

// The flag picks the caption alone. Whether the game moves on is settled in NextLevel, from the
// sheep eaten and needed.
Scene ShowLevelOutcome(GameFlow& flow, bool won) {
  Scene scene = Showing(flow, Screen::LevelEnd);
  scene.OutcomeCaption = won ? TakeCompletionMessage(flow.Session.Tables)
                             : std::string("Rectum. Gotta do the level again.");
  return scene;
}

Scene NextLevel(GameFlow& flow, const ReportError& report) {
  GameLevels& levels = flow.Session.Levels;
  if (flow.OneLevel) return IntroduceLevel(flow, levels.CurrentLevel = 1, report);
  MoveToNextLevel(levels, flow.Session.Game.State);
  // With 12 levels, a win on level 12 makes CurrentLevel 13 and the final screen follows; a loss
  // leaves it at 12.
  if (levels.CurrentLevel > levels.LevelCount) return ShowFinalScreen(flow);
  return IntroduceLevel(flow, levels.CurrentLevel, report);
}

Scene ShowFinalScreen(GameFlow& flow) {
  flow.Session.Game.State.Running = 0;
  flow.FinalShowing = 1;
  return Showing(flow, Screen::Final, "&That's crap");
}

Scene PlayOneLevel(GameFlow& flow, const std::string& levelFile, const ReportError& report) {
  GameLevels& levels = flow.Session.Levels;
  levels.LevelList[1] = levelFile;
  levels.LevelCount = 1;
  flow.OneLevel = true;
  return IntroduceLevel(flow, levels.CurrentLevel = 1, report);
}

void Tick(GameFlow& flow) {
  if (!flow.Paused) rules::Timer1Timer(flow.Session.Game);
}

namespace {

constexpr std::uint16_t kVkPause = 0x13;

std::uint16_t AsArrow(std::uint16_t virtualKey) {
  switch (virtualKey) {
    case 'W': return rules::kVkUp;
    case 'A': return rules::kVkLeft;
    case 'S': return rules::kVkDown;
    case 'D': return rules::kVkRight;
    default: return virtualKey;
  }
}

// Both must hold: once Running is no longer 1, the level can be neither paused nor restarted, even
// with its screen still up.
bool Playing(const GameFlow& flow) { return flow.Showing == Screen::Play && flow.Session.Game.State.Running == 1; }

}  // namespace

void KeyDown(GameFlow& flow, std::uint16_t virtualKey) {
  const std::uint16_t key = flow.Showing == Screen::Play ? AsArrow(virtualKey) : virtualKey;
  // Escape is no move: it leaves a paused level as it leaves a running one.
  if (flow.Paused && key != rules::kVkEscape) return;
  rules::Keypress(flow.Session.Game, key);
}

PlayerKey PlayerKeyOf(std::uint16_t virtualKey) {
  if (virtualKey == 'P' || virtualKey == kVkPause) return PlayerKey::Pause;
  if (virtualKey == 'R') return PlayerKey::Restart;
  return PlayerKey::None;
}

bool SetPaused(GameFlow& flow, bool paused) {
  if (!Playing(flow) || flow.Paused == paused) return false;
  flow.Paused = paused;
  return true;
}

std::optional<Scene> Restart(GameFlow& flow, const ReportError& report) {
  if (!Playing(flow)) return std::nullopt;
  flow.Session.Game.State.Running = 0;
  flow.Paused = false;
  return IntroduceLevel(flow, flow.Session.Levels.CurrentLevel, report);
}

}  // namespace frontend
