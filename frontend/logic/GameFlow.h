// The game's screens and how one leads to the next, without a window: which
// screen is up, the two flags that tell Button1's roles apart, and the
// procedures behind the buttons, the password start, the level intro, the
// level end and Escape. Each says what the window is to show; the window
// shows it and plays the cues the intro's steps name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "frontend/logic/LevelList.h"
#include "frontend/logic/PlayAreaView.h"
#include "frontend/logic/ReportError.h"
#include "frontend/logic/TextTables.h"
#include "rules/GameState.h"

namespace frontend {

enum class Screen { Title, About, LevelIntro, Play, LevelEnd, Final };

enum class Cue { munchiessound, numnumsound, woolbixsound, snailzsound };

// A level intro, step by step: the sheep count and the password come first,
// then the sheep sound, then the snail count with its sound, and the button
// that starts play only once both sounds have ended.
enum class IntroStep {
  OpenWoolbixCue,
  ShowSheepCount,
  ShowPassword,
  OpenSnailzCue,
  PlayWoolbixCueToItsEnd,
  ShowSnailCount,
  PlaySnailzCueToItsEnd,
  CloseIntroCues,
  ShowButton1
};
inline constexpr std::array kIntroSteps = {
    IntroStep::OpenWoolbixCue,        IntroStep::ShowSheepCount,         IntroStep::ShowPassword,
    IntroStep::OpenSnailzCue,         IntroStep::PlayWoolbixCueToItsEnd, IntroStep::ShowSnailCount,
    IntroStep::PlaySnailzCueToItsEnd, IntroStep::CloseIntroCues,         IntroStep::ShowButton1};

// What the window shows: the screen, and the texts it carries. A level intro
// starts with the lamb photograph alone; its steps bring on the rest.
struct Scene {
  Screen Showing = Screen::Title;
  std::string Button1Caption;  // the about, intro and final screens
  std::string OutcomeCaption;  // the level end screen's nextlevelbutton
  std::string SheepCount;      // the intro's three labels
  std::string SnailCount;
  std::string Password;

  friend bool operator==(const Scene&, const Scene&) = default;
};

// What of the game session the flow works on.
struct FlowSession {
  rules::Game Game;
  GameLevels& Levels;
  TextTables& Tables;
  ViewCache& Cache;
  const std::string& SheepNoun;
  const std::string& SnailNoun;
  const std::string& LevelListFileName;
};

struct GameFlow {
  FlowSession Session;
  Screen Showing = Screen::Title;
  std::uint8_t AboutShowing = 0;
  std::uint8_t FinalShowing = 0;
  // An intro cue is being played to its end: the player is heard no sooner.
  bool WaitingOnCue = false;
  // Play stands still: no tick runs and no move is made until it resumes.
  bool Paused = false;
  // One level alone is played, named on the command line: after it ends it
  // is offered again, win or lose, and Escape ends the game.
  bool OneLevel = false;
};

// Also the answer to Escape during play.
Scene ShowTitleScreen(GameFlow& flow);
// The password box's text picks the level. Throws when the list gave no
// level at all.
Scene PlayTheGame(GameFlow& flow, const std::string& password, const ReportError& report);
Scene AboutTheGame(GameFlow& flow);
// Starts level k with its intro. A level that cannot be loaded is reported,
// and the game goes back to the title rather than leave the player on an
// intro with no way on.
Scene IntroduceLevel(GameFlow& flow, int k, const ReportError& report);
// Starts play, or leaves the about or the final screen.
Scene PressButton1(GameFlow& flow);
Scene ShowLevelOutcome(GameFlow& flow, bool won);
// The next level after a win, the same after a loss, the final screen after
// the last.
Scene NextLevel(GameFlow& flow, const ReportError& report);
Scene ShowFinalScreen(GameFlow& flow);
// The level file alone becomes the game's one level, and its intro starts.
Scene PlayOneLevel(GameFlow& flow, const std::string& levelFile, const ReportError& report);

// The timer and the keys, which act only during play, and not while it is
// paused. W, A, S and D move as the arrows do.
void Tick(GameFlow& flow);
void KeyDown(GameFlow& flow, std::uint16_t virtualKey);

// The player's own keys beside the old game's, which never reach the rules.
enum class PlayerKey { None, Pause, Restart };
PlayerKey PlayerKeyOf(std::uint16_t virtualKey);

// Pausing and resuming act only during play; true when play stopped or
// went on.
bool SetPaused(GameFlow& flow, bool paused);
// The level played again from its intro, as after a loss; only during play.
std::optional<Scene> Restart(GameFlow& flow, const ReportError& report);

}  // namespace frontend
