/*
 * Builds the game's window and turns input into screens. A click, key or timer tick runs inside
 * Handle and reaches the flow; for a button that changes the screen, the flow answers with a
 * Scene, which Show puts up by switching controls on and off and filling in their texts. A level
 * intro goes further: RunIntro takes its steps in order and blocks while its sounds play. News
 * from play comes back the other way, as the rules' events, because the constructor hands the
 * window itself to the flow as their listener. The session is held by reference and must outlive
 * the window.
 */
#include "frontend/Unit1.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "frontend/BuiltInPictures.h"
#include "frontend/VirtualKeys.h"
#include "frontend/WindowFonts.h"
#include "frontend/logic/FatalSetUpError.h"
#include "frontend/logic/LabelTexts.h"
#include "platform/qt/FatalError.h"
#include "platform/qt/TextConversion.h"

namespace frontend {

namespace {

// CustomizeWindowHint turns off Qt's default title bar hints, so the window has just the title,
// system menu and close button named here, with no minimise or maximise button.
constexpr Qt::WindowFlags kDialogBorder = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

LabelStyle BlackLabel(int pixelSize, bool autoSize, Qt::Alignment alignment = Qt::AlignLeft) {
  return LabelStyle{Arial(pixelSize, true), Qt::black, false, autoSize, alignment};
}

// The intro's labels stand over the lamb photograph, which shows through
// around the letters.
LabelStyle WhiteOverPicture(int pixelSize) {
  return LabelStyle{Arial(pixelSize, true), Qt::white, true, false, Qt::AlignHCenter};
}

QString Text(const std::string& dataText) { return platform::FromDataText(dataText); }

QImage Legend() { return MakePlayAreaPicture(BuiltInPicture("legend.bmp")); }

}  // namespace

// The order of the body matters. The controls are made on the canvas and content of scaled_, so it
// comes before them; Start applies the remembered zoom once the controls are placed and the
// surface is set; and aids_ takes references to the flow, choices_, scaled_ and Timer1, so those
// must exist by then.
TForm1::TForm1(GameSession& session, FormPlatform platform)
    : QWidget(nullptr, kDialogBorder),
      Sounds(MakeSoundCues(platform.munchiessound, platform.numnumsound, platform.woolbixsound, platform.snailzsound)),
      AboutShowing(flow_.AboutShowing),
      FinalShowing(flow_.FinalShowing),
      session_(session),
      platform_(std::move(platform)),
      report_(platform_.Boxes, QString::fromLatin1(kApplicationTitle)),
      flow_{FlowSession{{session.State, *this, session.Random},
                        session.Levels,
                        session.Tables,
                        session.Cache,
                        session.Graphics.SheepNoun,
                        session.Graphics.SnailNoun,
                        session.Graphics.LevelListFileName}} {
  // Given to the helper objects so that work they start on their own runs inside the same error
  // report as the window's own handlers.
  const Guard guard = [this](const std::function<void()>& work) { Handle(work); };
  choices_ = new PlayerChoices(*this, Sounds, platform_.SettingsFile, guard);
  setWindowTitle(QStringLiteral("WOOLBIX!"));
  setWindowIcon(ProgramIcon());
  setFixedSize(kClientWidth, kClientHeight);
  // The callback reads scaled_ through the window when it is called, so it must not run before
  // this assignment is complete.
  scaled_ = new ScaledContent(*this, QSize(kClientWidth, kClientHeight), guard,
                              [this] { choices_->ViewChosen(scaled_->WindowZoom(), scaled_->FullScreen()); });
  MakePaintedControls();
  MakeButtons();
  MakePasswordBox();
  // The surface gets a way to reach the canvas rather than the image itself, because the play
  // area's picture is only made when first needed.
  surface_ = std::make_unique<PlayAreaSurface>([this]() -> QImage& { return playarea->Canvas(); },
                                               session_.Graphics.TileBitmaps,
                                               [this](const QRect& area) { playarea->Invalidate(area); });
  scaled_->SetSurface(*surface_);
  scaled_->Start(choices_->Settings().Zoom, choices_->Settings().Fullscreen, choices_->Settings().FillScreen);
  Timer1 = new QTimer(this);
  Timer1->setInterval(kTimerInterval);
  connect(Timer1, &QTimer::timeout, this, [this] { Handle([this] { Timer1Timer(); }); });
  aids_ = new PlayerAids(*this, AidedParts{flow_, *choices_, *scaled_, *Timer1,
                                           [this](const Scene& scene) { RunIntro(scene); }, ReportHere(), guard});
  Timer1->start();
  Handle([this] { FormCreate(); });
  // Run in a Handle of its own, apart from FormCreate, so that each is reported by itself.
  Handle([this] { aids_->OfferProgress(*PasswordBox); });
  playthegamebutton->setFocus();
}

TForm1::~TForm1() {
  // What the window's own end sends it (hidden, no longer active) is no news
  // for the parts that watch it: they would call back a window half gone.
  removeEventFilter(aids_);
  removeEventFilter(scaled_);
  // The event cues stay open to the end; the intro cues are closed already.
  CloseCue(Sounds.munchiessound);
  CloseCue(Sounds.numnumsound);
}

// The first flag after each rectangle is true just for logoimage and creditmessage, which matches
// what ShowOnly lists for the title, the screen the window opens with. Rectangles are in unzoomed
// pixels of the 400 by 436 client area.
void TForm1::MakePaintedControls() {
  FormCanvas& c = *scaled_->Canvas();
  // The pictures are made when first needed, so that those the title does
  // not show do not hold it up; those that nothing draws on are let go again
  // while hidden.
  cutesheeppic = c.Add<TImage>(QRect(56, 40, 284, 319), false, true);
  cutesheeppic->SetPictureLater([] { return BuiltInPicture("lamb.bmp"); }, PictureKept::WhileShown);
  Bevel1 = c.Add<TBevel>(QRect(48, 352, 297, 57), false);
  playarea = c.Add<TImage>(QRect(48, 16, kViewPixels, kViewPixels), false, false);
  // Not marked WhileShown, unlike the other pictures: the tiles are drawn on this one, and letting
  // it go while hidden would lose them.
  playarea->SetPictureLater(Legend);
  playarea->SetCursor(Qt::CrossCursor);
  sheepgotlabel = c.Add<TLabel>(QRect(64, 360, 0, 0), false, BlackLabel(12, true));
  securitylabel = c.Add<TLabel>(QRect(64, 384, 0, 0), false, BlackLabel(12, true));
  logoimage = c.Add<TImage>(QRect(8, 8, 385, 156), true, true);
  logoimage->SetPictureLater([] { return BuiltInPicture("logo.bmp"); }, PictureKept::WhileShown);
  creditmessage = c.Add<TLabel>(QRect(8, 168, 385, 15), true, BlackLabel(12, false, Qt::AlignHCenter),
                                QStringLiteral("Version " WOOLBIX_VERSION " - rebuilt for today's desktops"));
  sheepnumlabel = c.Add<TLabel>(QRect(24, 80, 353, 41), false, WhiteOverPicture(37));
  snailznumlabel = c.Add<TLabel>(QRect(24, 184, 353, 41), false, WhiteOverPicture(37));
  // This place and size are provisional, and no picture is set yet: FormCreate gives the image the
  // play area's bounds and the legend.
  aboutimage = c.Add<TImage>(QRect(352, 296, 33, 33), false, false);
  passwordlabel = c.Add<TLabel>(QRect(8, 320, 377, 41), false, WhiteOverPicture(16));
}

// Place registers the button with the scaled content, which is how it follows the zoom. The
// handler is called inside Handle, so the Click methods need no error handling of their own.
// Without a glyph the button carries text alone.
QPushButton* TForm1::MakeButton(const QRect& bounds, int fontSize, bool bold, const QString& text,
                                void (TForm1::*handler)(), const char* glyph) {
  auto* button = new QPushButton(text, scaled_->Content());
  scaled_->Place(button, bounds, fontSize, bold, glyph);
  // Enter presses the button that has the focus, as it did on the old platform.
  button->setAutoDefault(true);
  connect(button, &QPushButton::clicked, this, [this, handler] { Handle([this, handler] { (this->*handler)(); }); });
  return button;
}

void TForm1::MakeButtons() {
  playthegamebutton = MakeButton(QRect(88, 224, 225, 41), 13, false, QStringLiteral("&Play the Game"),
                                 &TForm1::playthegamebuttonClick, "sheepbutton.bmp");
  // The window is a plain QWidget, not a QDialog, so Qt does not send Enter to a default button by
  // itself. Keypress does that through DefaultButton, which lists the same three buttons that are
  // marked here.
  playthegamebutton->setDefault(true);
  exitbutton = MakeButton(QRect(88, 352, 225, 41), 13, false, QStringLiteral("E&xit"), &TForm1::exitbuttonClick,
                          "snailbutton.bmp");
  Button1 = MakeButton(QRect(112, 368, 169, 33), 12, false, QString(), &TForm1::Button1Click);
  Button1->setDefault(true);
  Button1->hide();
  nextlevelbutton = MakeButton(QRect(16, 176, 369, 57), 16, true, QString(), &TForm1::nextlevelbuttonClick);
  nextlevelbutton->setDefault(true);
  nextlevelbutton->hide();
  aboutbutton = MakeButton(QRect(88, 288, 225, 41), 13, false, QStringLiteral("&About the Game"),
                           &TForm1::aboutbuttonClick, "keybutton.bmp");
}

void TForm1::MakePasswordBox() {
  PasswordBox = new PasswordEdit(scaled_->Content());
  scaled_->Place(PasswordBox, QRect(88, 400, 225, 22), 12, true);
  PasswordBox->setText(QStringLiteral("PASSWORD"));
  PasswordBox->OnDblClick = [this] { Handle([this] { PasswordBoxDblClick(); }); };
  // Hidden controls are passed over, so on the title the order is Play, Exit, About, password box.
  // The arrow keys in Keypress follow it too: Down from Play (top at 224) goes to Exit (352), not
  // to About (288), which lies between them.
  setTabOrder(playthegamebutton, exitbutton);
  setTabOrder(exitbutton, Button1);
  setTabOrder(Button1, nextlevelbutton);
  setTabOrder(nextlevelbutton, aboutbutton);
  setTabOrder(aboutbutton, PasswordBox);
}

// For functions that may report an error and carry on, where throwing it out to Handle would
// abandon the rest of the work.
ReportError TForm1::ReportHere() {
  return [this](const std::exception& error) { report_.Report(this, error); };
}

// --- Start-up ---------------------------------------------------------------

void TForm1::FormCreate() {
  flow_.FinalShowing = 0;
  // The about image lies exactly over the play area from here on, with a
  // copy of the legend that drawing on the play area does not touch.
  aboutimage->SetBounds(playarea->Bounds());
  aboutimage->SetPictureLater(Legend, PictureKept::WhileShown);
  session_.Graphics.FinalPictureFileName = kDefaultFinalPictureFileName;
  flow_.AboutShowing = 0;
  try {
    // The graphics set is read first because the sound file names and the level list's name are
    // both taken from session_.Graphics.
    ReadGraphicsSet(session_.Graphics, session_.Tables, session_.Random, ReportHere());
    SetUpSoundCues(Sounds, session_.Graphics.SoundFileNames, ReportHere());
    ReadLevelList(session_.Levels, session_.Graphics.LevelListFileName);
  } catch (const FatalSetUpError& error) {
    // Just a FatalSetUpError ends the program here. Any other exception leaves FormCreate for the
    // Handle around it, and then the state below is not reset and the window not centred.
    platform::FatalError(platform_.Boxes, nullptr, Text(error.what()));
  }
  rules::GameState& s = session_.State;
  s.Running = 0;
  s.TickMod2 = 0;
  s.TickMod10 = 0;
  scaled_->CentreOnScreen();
}

// --- Screens ----------------------------------------------------------------

void TForm1::HideControl(QWidget* control) {
  // Hiding a focused widget makes Qt pass the focus to the next control. Keypress would then treat
  // keys as that control's and keep them from the rules, so the window takes the focus first.
  if (focusWidget() == control) setFocus();
  control->hide();
}

// The frontend:: is needed because the member of the same name hides the free function. The free
// function decides and returns the Scene; the member shows it.
void TForm1::ShowTitleScreen() { Show(frontend::ShowTitleScreen(flow_)); }

// Painted controls are hidden directly: they are not widgets and cannot hold the focus, so
// HideControl is needed for the others alone.
void TForm1::HideTitleControls() {
  HideControl(PasswordBox);
  logoimage->Hide();
  creditmessage->Hide();
  HideControl(playthegamebutton);
  HideControl(exitbutton);
  HideControl(aboutbutton);
}

void TForm1::ShowPlayControls() {
  playarea->Show();
  sheepgotlabel->Show();
  securitylabel->Show();
  Bevel1->Show();
}

void TForm1::ShowFinalScreen() { Show(frontend::ShowFinalScreen(flow_)); }

void TForm1::Show(const Scene& scene) {
  // Shown, the about image would make the legend that its final picture
  // replaces at once.
  if (scene.Showing == Screen::Final) aboutimage->SetPicture(QImage());
  ShowOnly(scene.Showing);
  switch (scene.Showing) {
    case Screen::Title: break;
    case Screen::About:
      // The legend, even when a final screen has shown its picture here since.
      aboutimage->SetPictureLater(Legend, PictureKept::WhileShown);
      break;
    case Screen::LevelIntro:
      sheepnumlabel->SetCaption(Text(scene.SheepCount));
      snailznumlabel->SetCaption(Text(scene.SnailCount));
      passwordlabel->SetCaption(Text(scene.Password));
      break;
    case Screen::Play:
      UpdateStatusLabels();
      ClearView();
      RedrawView();
      break;
    case Screen::LevelEnd: nextlevelbutton->setText(Text(scene.OutcomeCaption)); break;
    // Caught here rather than left to Handle, so that a missing or bad picture does not skip the
    // Button1 caption and the Refresh below.
    case Screen::Final: try { aboutimage->SetPicture(LoadPicture(session_.Graphics.FinalPictureFileName));
      } catch (const std::exception& error) {
        // The screen still offers its way back to the title.
        aboutimage->SetPicture(QImage());
        report_.Report(this, error);
      }
      break;
  }
  // An empty caption means the scene has nothing to say about Button1, which then keeps its last
  // text.
  if (!scene.Button1Caption.empty()) Button1->setText(Text(scene.Button1Caption));
  aids_->Refresh();
}

// A level intro starts with the lamb photograph alone: its steps bring on
// the rest.
void TForm1::ShowOnly(Screen screen) {
  using enum Screen;
  const auto on = [screen](std::initializer_list<Screen> screens) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
  };
  // Each control is paired with whether it belongs on this screen. A new control must be added to
  // one of these two tables, or it stays as it was when the screen changes. Button1 is not listed
  // for LevelIntro because the intro's ShowButton1 step brings it on.
  const std::pair<QWidget*, bool> widgets[] = {{playthegamebutton, on({Title})}, {exitbutton, on({Title})},
                                               {aboutbutton, on({Title})},       {PasswordBox, on({Title})},
                                               {Button1, on({About, Final})},    {nextlevelbutton, on({LevelEnd})}};
  // Hidden first, so that the control with the focus leaves it to the window.
  for (const auto& [widget, shown] : widgets)
    if (!shown) HideControl(widget);
  for (const auto& [widget, shown] : widgets)
    if (shown) widget->show();
  // LevelEnd keeps the play area and its labels in view, with nextlevelbutton lying across them.
  const std::pair<PaintedControl*, bool> painted[] = {{cutesheeppic, on({LevelIntro})},
                                                      {Bevel1, on({Play, LevelEnd})},
                                                      {playarea, on({Play, LevelEnd})},
                                                      {sheepgotlabel, on({Play, LevelEnd})},
                                                      {securitylabel, on({Play, LevelEnd})},
                                                      {logoimage, on({Title})},
                                                      {creditmessage, on({Title})},
                                                      {sheepnumlabel, false},
                                                      {snailznumlabel, false},
                                                      {aboutimage, on({About, Final})},
                                                      {passwordlabel, false}};
  for (const auto& [control, shown] : painted) control->SetVisible(shown);
}

// A window closed while an intro cue plays to its end: the cue stops, which
// ends the wait, and the intro goes no further.
void TForm1::closeEvent(QCloseEvent* event) {
  // While an intro cue plays, this event arrives inside the wait in PlayToItsEnd. Once the wait
  // returns, RunIntro finds the flag set and takes no further step, so Button1 is not shown on a
  // closed window. Nothing here clears the flag again.
  closing_ = true;
  CloseCue(Sounds.woolbixsound);
  CloseCue(Sounds.snailzsound);
  QWidget::closeEvent(event);
}

void TForm1::IntroduceLevel(int k) { RunIntro(frontend::IntroduceLevel(flow_, k, ReportHere())); }

void TForm1::RunIntro(const Scene& scene) {
  Show(scene);
  // The flow may answer with a screen other than a level intro; that one is complete once shown
  // and has no steps to take.
  if (scene.Showing != Screen::LevelIntro) return;
  for (const IntroStep step : kIntroSteps) {
    Take(step);
    if (closing_) return;
  }
}

// Does one step; the order is that of kIntroSteps, not of these cases. The two steps that play a
// cue to its end do not return until the wait is over.
void TForm1::Take(IntroStep step) {
  switch (step) {
    case IntroStep::OpenWoolbixCue: OpenCue(Sounds.woolbixsound, ReportHere()); break;
    case IntroStep::ShowSheepCount: sheepnumlabel->Show(); break;
    case IntroStep::ShowPassword: passwordlabel->Show(); break;
    case IntroStep::OpenSnailzCue: OpenCue(Sounds.snailzsound, ReportHere()); break;
    case IntroStep::PlayWoolbixCueToItsEnd: PlayToItsEnd(Sounds.woolbixsound); break;
    case IntroStep::ShowSnailCount: snailznumlabel->Show(); break;
    case IntroStep::PlaySnailzCueToItsEnd: PlayToItsEnd(Sounds.snailzsound); break;
    case IntroStep::CloseIntroCues:
      CloseCue(Sounds.woolbixsound);
      CloseCue(Sounds.snailzsound);
      break;
    case IntroStep::ShowButton1: Button1->show(); break;
  }
}

void TForm1::PlayToItsEnd(SoundCue& cue) {
  // Events can be handled during the wait, so the flow is told that an intro is still in progress.
  // The flag is cleared on the exception path as well, or one failed cue would leave the flow
  // believing it was waiting for good.
  flow_.WaitingOnCue = true;
  try {
    PlayCue(cue, true, platform_.WhileWaiting);
  } catch (...) {
    flow_.WaitingOnCue = false;
    throw;
  }
  flow_.WaitingOnCue = false;
}

void TForm1::ShowLevelOutcome(bool won) { Show(frontend::ShowLevelOutcome(flow_, won)); }

// --- Handlers ---------------------------------------------------------------

void TForm1::playthegamebuttonClick() {
  RunIntro(PlayTheGame(flow_, platform::ToDataText(PasswordBox->text()), ReportHere()));
}

void TForm1::aboutbuttonClick() { Show(AboutTheGame(flow_)); }

void TForm1::exitbuttonClick() { platform::EndProgramNow(0); }

void TForm1::PasswordBoxDblClick() { PasswordBox->setText(QStringLiteral("PASSWORD")); }

// Uses Show, not RunIntro, so the scene returned must not be a level intro: its steps would not be
// taken and the screen would stay at the photograph.
void TForm1::Button1Click() { Show(PressButton1(flow_)); }

void TForm1::nextlevelbuttonClick() { RunIntro(NextLevel(flow_, ReportHere())); }

void TForm1::Timer1Timer() { Tick(flow_); }

void TForm1::keyPressEvent(QKeyEvent* event) {
  Handle([this, event] { Keypress(*event); });
}

// At most one of the three is showing at a time: Play on the title, Button1 on the about and final
// screens and at the end of an intro, nextlevelbutton after a level. During play there is none,
// and the result is null. isHidden asks about the button's own state, whether or not the window
// itself is on screen.
QPushButton* TForm1::DefaultButton() const {
  for (QPushButton* button : {playthegamebutton, Button1, nextlevelbutton})
    if (!button->isHidden()) return button;
  return nullptr;
}

void TForm1::Keypress(const QKeyEvent& event) {
  const int key = event.key();
  // Enter presses the default button when no button has the focus (a button
  // with the focus has taken Enter itself).
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // With no default button, as during play, Enter is not used up here and goes on to the checks
    // below like any other key.
    if (QPushButton* button = DefaultButton()) {
      button->click();
      return;
    }
  }
  // After HideControl this is the window itself, which counts as no control having the focus, so
  // the key goes on to the rules.
  QWidget* focused = focusWidget();
  if (focused != nullptr && focused != this && !focused->isHidden()) {
    // Arrows move the focus between buttons; nothing else is the window's.
    const bool onButton = qobject_cast<QPushButton*>(focused) != nullptr;
    if (onButton && (key == Qt::Key_Up || key == Qt::Key_Left)) focusNextPrevChild(false);
    if (onButton && (key == Qt::Key_Down || key == Qt::Key_Right)) focusNextPrevChild(true);
    return;
  }
  // Tab only ever moves the focus.
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return;
  const std::uint16_t virtualKey = VirtualKeyCode(key);
  // The aids see the key first, and the flow gets just what they do not take. A key without an old
  // code is passed along as 0.
  if (!aids_->Key(virtualKey)) KeyDown(flow_, virtualKey);
}

// --- The rules' events and the play area ------------------------------------

void TForm1::SheepEatenByPlayer() { PlayCue(Sounds.munchiessound, false); }
// The false means the cue is not waited for, where PlayToItsEnd passes true, so play is not held
// up by the sound.
void TForm1::SheepEatenBySnail() { PlayCue(Sounds.numnumsound, false); }
void TForm1::StatusChanged() { UpdateStatusLabels(); }
void TForm1::ViewChanged() { RedrawView(); }
void TForm1::TitleRequested() {
  // A game of one level has no title to go back to: the window closes instead. Running is set to 0
  // here because the flow's own step to the title is not taken.
  if (flow_.OneLevel) {
    flow_.Session.Game.State.Running = 0;
    close();
    return;
  }
  ShowTitleScreen();
}

void TForm1::PlayOneLevel(const std::string& levelFile) {
  // Called from outside the window's handlers, so it brings its own Handle. It returns once the
  // intro has run or been cut short.
  Handle([&] { RunIntro(frontend::PlayOneLevel(flow_, levelFile, ReportHere())); });
}
void TForm1::LevelOver(bool won) { ShowLevelOutcome(won); }

void TForm1::UpdateStatusLabels() {
  sheepgotlabel->SetCaption(Text(SheepGotText(session_.State, session_.Graphics.SheepNoun)));
  securitylabel->SetCaption(Text(SecurityText(session_.State)));
}

// Keeps the number of positions painted, which LastRedrawPainted gives out.
void TForm1::RedrawView() { lastRedrawPainted_ = frontend::RedrawView(session_.State, session_.Cache, *surface_); }
void TForm1::ClearView() {
  // Prepared before anything is drawn. Show clears and then redraws when play begins, so the tiles
  // are ready for that first redraw too.
  surface_->PrepareTiles();
  frontend::ClearView(*surface_);
}
void TForm1::ResetViewCache() { frontend::ResetViewCache(session_.Cache); }

}  // namespace frontend
