#include "frontend/GameProgram.h"

#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QApplication>

#include "frontend/AfterFirstPaint.h"
#include "frontend/BuiltInPictures.h"
#include "frontend/GameSession.h"
#include "frontend/GameSoundPlayers.h"
#include "frontend/PadRouting.h"
#include "frontend/PadWatcher.h"
#include "frontend/Settings.h"
#include "frontend/Unit1.h"
#include "platform/Random.h"
#include "platform/pad/SdlControllers.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/EventPump.h"
#include "platform/qt/MessageBoxes.h"

namespace frontend {

namespace {

// glibc serves a large block from the heap, and keeps it when freed, once a
// block of that size has been freed: after the level intro has let its
// sounds go, the pictures and sounds that come later each added to what the
// game held for good. At a fixed threshold every large block goes back to
// the system when freed.
void HandBackLargeBlocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

int RunGame(int& argc, char** argv, const BeforeShow& beforeShow,
            const std::optional<platform::ProgramTexts>& refuseWith) {
  HandBackLargeBlocks();
  QApplication application(argc, argv);
  if (refuseWith)
    if (const std::optional<int> code = platform::RefuseArguments({argv + 1, argv + argc}, *refuseWith, std::cerr))
      return *code;
  const QString title = QString::fromLatin1(kApplicationTitle);
  QApplication::setApplicationName(title);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.woolbix.Woolbix"));
  QApplication::setWindowIcon(ProgramIcon());

  platform::RealMessageBoxes boxes;
  platform::ErrorReport report(boxes, title);
  GameSoundPlayers sounds([&](const std::exception& error) { report.Report(nullptr, error); }, SoundStart::WhenAsked);
  platform::SystemClock clock;
  GameSession session(clock);

  TForm1 Form1(session, FormPlatform{boxes, sounds.munchies(), sounds.numnum(), sounds.woolbix(), sounds.snailz(),
                                     platform::ProcessEventsExceptInput, SettingsFilePath()});
  // Up to here the event cues were only looked at; the sound system starts
  // once the title screen is up. The watcher goes in before the caller's, so
  // that whatever it does at the first paint comes first.
  AfterFirstPaint soundsAfterTitle(*Form1.Canvas(), [&] { report.Run(nullptr, [&] { sounds.Start(); }); });
  PadWatcher pads(PadWatcherHooks{platform::OpenControllers, [] { return QApplication::activeWindow() != nullptr; },
                                  [&Form1] { return Form1.Flow().WaitingOnCue; },
                                  [&Form1](const PadKey& key) { PressPad(Form1, key); }});
  if (beforeShow) beforeShow(Form1, session);
  Form1.show();
  const int code = QApplication::exec();
  // The window has gone; closing the sound device would keep the program
  // waiting on after it.
  sounds.LeaveDeviceToTheEnd();
  return code;
}

}  // namespace frontend
