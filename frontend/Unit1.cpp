#include "frontend/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include "frontend/BuiltInPictures.h"
#include "frontend/VirtualKeys.h"
#include "frontend/WindowFonts.h"
#include "frontend/logic/FatalSetUpError.h"
#include "frontend/logic/LabelTexts.h"
#include "platform/qt/FatalError.h"
#include "platform/qt/TextConversion.h"

namespace frontend {

namespace {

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

}  // namespace

TForm1::TForm1(GameSession& session, FormPlatform platform)
    : QWidget(nullptr, kDialogBorder),
      Sounds(MakeSoundCues(platform.munchiessound, platform.numnumsound, platform.woolbixsound, platform.snailzsound)),
      session_(session),
      platform_(std::move(platform)),
      report_(platform_.Boxes, QString::fromLatin1(kApplicationTitle)),
      game_{session.State, *this, session.Random},
      settings_(LoadSettings(platform_.SettingsFile)) {
  SetMuted(settings_.Mute);
  setWindowTitle(QStringLiteral("WOOLBIX!"));
  setWindowIcon(ProgramIcon());
  setFixedSize(kClientWidth, kClientHeight);
  content_ = new QWidget(this);
  content_->setGeometry(rect());
  canvas_ = new FormCanvas(content_);
  canvas_->setGeometry(rect());
  MakePaintedControls();
  MakeButtons();
  MakePasswordBox();
  MakeWindowKeys();
  MakeViewKeys();
  surface_ = std::make_unique<PlayAreaSurface>(playarea->Canvas(), session_.Graphics.TileBitmaps,
                                               [this](const QRect& area) { playarea->Invalidate(area); });
  StartWithRememberedView();
  Timer1 = new QTimer(this);
  Timer1->setInterval(kTimerInterval);
  connect(Timer1, &QTimer::timeout, this, [this] { Handle([this] { Timer1Timer(); }); });
  Timer1->start();
  Handle([this] { FormCreate(); });
  playthegamebutton->setFocus();
}

TForm1::~TForm1() {
  // The event cues stay open to the end; the intro cues are closed already.
  CloseCue(Sounds.munchiessound);
  CloseCue(Sounds.numnumsound);
}

void TForm1::MakePaintedControls() {
  FormCanvas& c = *canvas_;
  cutesheeppic = c.Add<TImage>(QRect(56, 40, 284, 319), false, true);
  cutesheeppic->SetPicture(BuiltInPicture("lamb.bmp"));
  Bevel1 = c.Add<TBevel>(QRect(48, 352, 297, 57), false);
  playarea = c.Add<TImage>(QRect(48, 16, kViewPixels, kViewPixels), false, false);
  playarea->SetPicture(MakePlayAreaPicture(BuiltInPicture("legend.bmp")));
  playarea->SetCursor(Qt::CrossCursor);
  sheepgotlabel = c.Add<TLabel>(QRect(64, 360, 0, 0), false, BlackLabel(12, true));
  securitylabel = c.Add<TLabel>(QRect(64, 384, 0, 0), false, BlackLabel(12, true));
  logoimage = c.Add<TImage>(QRect(8, 8, 385, 156), true, true);
  logoimage->SetPicture(BuiltInPicture("logo.bmp"));
  creditmessage = c.Add<TLabel>(QRect(8, 168, 385, 15), true, BlackLabel(12, false, Qt::AlignHCenter),
                                QStringLiteral("Version " WOOLBIX_VERSION " - rebuilt for today's desktops"));
  sheepnumlabel = c.Add<TLabel>(QRect(24, 80, 353, 41), false, WhiteOverPicture(37));
  snailznumlabel = c.Add<TLabel>(QRect(24, 184, 353, 41), false, WhiteOverPicture(37));
  aboutimage = c.Add<TImage>(QRect(352, 296, 33, 33), false, false);
  passwordlabel = c.Add<TLabel>(QRect(8, 320, 377, 41), false, WhiteOverPicture(16));
}

void TForm1::Place(QWidget* control, const QRect& bounds, int fontSize, bool bold, const char* glyph) {
  placed_.push_back(Placed{control, bounds, fontSize, bold, glyph});
  control->setGeometry(bounds);
  control->setFont(Arial(fontSize, bold));
}

QPushButton* TForm1::MakeButton(const QRect& bounds, int fontSize, bool bold, const QString& text,
                                void (TForm1::*handler)()) {
  auto* button = new QPushButton(text, content_);
  Place(button, bounds, fontSize, bold);
  // Enter presses the button that has the focus, as it did on the old platform.
  button->setAutoDefault(true);
  connect(button, &QPushButton::clicked, this, [this, handler] { Handle([this, handler] { (this->*handler)(); }); });
  return button;
}

void TForm1::MakeButtons() {
  const QSize glyph(kGlyphSize, kGlyphSize);
  playthegamebutton = MakeButton(QRect(88, 224, 225, 41), 13, false, QStringLiteral("&Play the Game"),
                                 &TForm1::playthegamebuttonClick);
  placed_.back().glyph = "sheepbutton.bmp";
  playthegamebutton->setIcon(ButtonGlyph("sheepbutton.bmp"));
  playthegamebutton->setIconSize(glyph);
  playthegamebutton->setDefault(true);
  exitbutton = MakeButton(QRect(88, 352, 225, 41), 13, false, QStringLiteral("E&xit"), &TForm1::exitbuttonClick);
  placed_.back().glyph = "snailbutton.bmp";
  exitbutton->setIcon(ButtonGlyph("snailbutton.bmp"));
  exitbutton->setIconSize(glyph);
  Button1 = MakeButton(QRect(112, 368, 169, 33), 12, false, QString(), &TForm1::Button1Click);
  Button1->setDefault(true);
  Button1->hide();
  nextlevelbutton = MakeButton(QRect(16, 176, 369, 57), 16, true, QString(), &TForm1::nextlevelbuttonClick);
  nextlevelbutton->setDefault(true);
  nextlevelbutton->hide();
  aboutbutton = MakeButton(QRect(88, 288, 225, 41), 13, false, QStringLiteral("&About the Game"),
                           &TForm1::aboutbuttonClick);
  placed_.back().glyph = "keybutton.bmp";
  aboutbutton->setIcon(ButtonGlyph("keybutton.bmp"));
  aboutbutton->setIconSize(glyph);
}

void TForm1::MakePasswordBox() {
  PasswordBox = new PasswordEdit(content_);
  Place(PasswordBox, QRect(88, 400, 225, 22), 12, true);
  PasswordBox->setText(QStringLiteral("PASSWORD"));
  PasswordBox->OnDblClick = [this] { Handle([this] { PasswordBoxDblClick(); }); };
  setTabOrder(playthegamebutton, exitbutton);
  setTabOrder(exitbutton, Button1);
  setTabOrder(Button1, nextlevelbutton);
  setTabOrder(nextlevelbutton, aboutbutton);
  setTabOrder(aboutbutton, PasswordBox);
}

// Keys of the window itself, whichever control has the focus: they never
// reach the rules.
void TForm1::MakeWindowKeys() {
  auto* mute = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
  connect(mute, &QShortcut::activated, this, [this] { Handle([this] { ToggleMute(); }); });
}

ReportError TForm1::ReportHere() {
  return [this](const std::exception& error) { report_.Report(this, error); };
}

// --- Start-up ---------------------------------------------------------------

void TForm1::FormCreate() {
  FinalShowing = 0;
  // The about image lies exactly over the play area from here on, with a
  // copy of the legend that drawing on the play area does not touch.
  aboutimage->SetBounds(playarea->Bounds());
  legend_ = playarea->Picture().copy();
  aboutimage->SetPicture(legend_);
  session_.Graphics.FinalPictureFileName = kDefaultFinalPictureFileName;
  AboutShowing = 0;
  try {
    ReadGraphicsSet(session_.Graphics, session_.Tables, session_.Random, ReportHere());
    SetUpSoundCues(Sounds, session_.Graphics.SoundFileNames, ReportHere());
    ReadLevelList(session_.Levels, session_.Graphics.LevelListFileName);
  } catch (const FatalSetUpError& error) {
    platform::FatalError(platform_.Boxes, nullptr, Text(error.what()));
  }
  rules::GameState& s = session_.State;
  s.Running = 0;
  s.TickMod2 = 0;
  s.TickMod10 = 0;
  CentreOnScreen();
  centreWhenShown_ = true;
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Handle([this] { WatchScreen(); });
  if (!centreWhenShown_) return;
  centreWhenShown_ = false;
  Handle([this] { CentreOnScreen(); });
}

void TForm1::CentreOnScreen() {
  // Full screen places the window itself; it is centred when it leaves it.
  if (fullScreen_) {
    centreWhenWindowed_ = true;
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize outer = frameGeometry().size();
  const int top = (area.height() - outer.height()) / 2;
  const int left = (area.width() - outer.width()) / 2;
  move(area.left() + left, area.top() + top);
}

// --- Screens ----------------------------------------------------------------

void TForm1::HideControl(QWidget* control) {
  if (focusWidget() == control) setFocus();
  control->hide();
}

void TForm1::ShowTitleScreen() {
  session_.State.Running = 0;
  sheepgotlabel->Hide();
  securitylabel->Hide();
  logoimage->Show();
  Bevel1->Hide();
  creditmessage->Show();
  playthegamebutton->show();
  playarea->Hide();
  exitbutton->show();
  aboutbutton->show();
  PasswordBox->show();
}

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

void TForm1::ShowFinalScreen() {
  session_.State.Running = 0;
  FinalShowing = 1;
  playarea->Hide();
  Bevel1->Hide();
  sheepgotlabel->Hide();
  securitylabel->Hide();
  try {
    aboutimage->SetPicture(LoadPicture(session_.Graphics.FinalPictureFileName));
  } catch (const std::exception& error) {
    // The screen still offers its way back to the title.
    aboutimage->SetPicture(QImage());
    report_.Report(this, error);
  }
  aboutimage->Show();
  Button1->setText(QStringLiteral("&That's crap"));
  Button1->show();
}

// A window closed while an intro cue plays to its end: the cue stops, which
// ends the wait, and the intro goes no further.
void TForm1::closeEvent(QCloseEvent* event) {
  closing_ = true;
  CloseCue(Sounds.woolbixsound);
  CloseCue(Sounds.snailzsound);
  QWidget::closeEvent(event);
}

void TForm1::IntroduceLevel(int k) {
  Button1->setText(Text(TakeButtonCaption(session_.Tables)));
  HideTitleControls();
  cutesheeppic->Show();
  ResetViewCache();
  if (!StartLevelOrGoBack(k)) return;
  const rules::GameState& s = session_.State;
  const GraphicsSet& set = session_.Graphics;
  OpenCue(Sounds.woolbixsound, ReportHere());
  sheepnumlabel->SetCaption(Text(CountText(set.SheepNoun, s.SheepNeeded)));
  snailznumlabel->SetCaption(Text(CountText(set.SnailNoun, s.SnailCount)));
  sheepnumlabel->Show();
  passwordlabel->SetCaption(Text(PasswordText(session_.Tables.PasswordTable[k])));
  passwordlabel->Show();
  OpenCue(Sounds.snailzsound, ReportHere());
  PlayToItsEnd(Sounds.woolbixsound);
  if (closing_) return;
  snailznumlabel->Show();
  PlayToItsEnd(Sounds.snailzsound);
  if (closing_) return;
  CloseCue(Sounds.woolbixsound);
  CloseCue(Sounds.snailzsound);
  Button1->show();
}

void TForm1::PlayToItsEnd(SoundCue& cue) {
  waitingOnCue_ = true;
  try {
    PlayCue(cue, true, platform_.WhileWaiting);
  } catch (...) {
    waitingOnCue_ = false;
    throw;
  }
  waitingOnCue_ = false;
}

// A level that cannot be loaded is reported, and the game goes back to the
// title screen rather than leave the player on an intro with no way on.
bool TForm1::StartLevelOrGoBack(int k) {
  try {
    rules::StartLevel(game_, session_.Levels.LevelList[k]);
    return true;
  } catch (const std::exception& error) {
    report_.Report(this, error);
  }
  cutesheeppic->Hide();
  ShowTitleScreen();
  return false;
}

void TForm1::ShowLevelOutcome(bool won) {
  if (!won) {
    nextlevelbutton->setText(QStringLiteral("Rectum. Gotta do the level again."));
  } else {
    nextlevelbutton->setText(Text(TakeCompletionMessage(session_.Tables)));
  }
  nextlevelbutton->show();
}

// --- Handlers ---------------------------------------------------------------

void TForm1::playthegamebuttonClick() {
  const int level = LookUpPassword(session_.Levels, session_.Tables, platform::ToDataText(PasswordBox->text()));
  if (session_.Levels.LevelCount == 0) {
    // With no list named (a graphics set that could not be read), there is no list to blame.
    if (session_.Graphics.LevelListFileName.empty())
      throw std::runtime_error("There are no levels to play: the graphics set names no level list");
    throw std::runtime_error("There are no levels to play: no line of the level list " +
                             session_.Graphics.LevelListFileName + " names a level file that exists");
  }
  IntroduceLevel(level);
}

void TForm1::aboutbuttonClick() {
  AboutShowing = 1;
  HideTitleControls();
  Button1->setText(QStringLiteral("&Okey Dokey"));
  Button1->show();
  // The legend, even when a final screen has shown its picture here since.
  aboutimage->SetPicture(legend_);
  aboutimage->Show();
}

void TForm1::exitbuttonClick() { platform::EndProgramNow(0); }

void TForm1::PasswordBoxDblClick() { PasswordBox->setText(QStringLiteral("PASSWORD")); }

void TForm1::Button1Click() {
  if (AboutShowing == 0 && FinalShowing == 0) {
    cutesheeppic->Hide();
    HideControl(Button1);
    sheepnumlabel->Hide();
    snailznumlabel->Hide();
    passwordlabel->Hide();
    ShowPlayControls();
    UpdateStatusLabels();
    ClearView();
    RedrawView();
    session_.State.Running = 1;
  } else if (FinalShowing == 0) {
    AboutShowing = 0;
    HideControl(Button1);
    aboutimage->Hide();
    ShowTitleScreen();
  } else {
    FinalShowing = 0;
    session_.State.Running = 0;
    HideControl(Button1);
    aboutimage->Hide();
    ShowTitleScreen();
  }
}

void TForm1::nextlevelbuttonClick() {
  GameLevels& levels = session_.Levels;
  MoveToNextLevel(levels, session_.State);
  playarea->Hide();
  Bevel1->Hide();
  sheepgotlabel->Hide();
  securitylabel->Hide();
  HideControl(nextlevelbutton);
  if (levels.CurrentLevel > levels.LevelCount) {
    ShowFinalScreen();
  } else {
    IntroduceLevel(levels.CurrentLevel);
  }
}

void TForm1::Timer1Timer() { rules::Timer1Timer(game_); }

void TForm1::keyPressEvent(QKeyEvent* event) {
  Handle([this, event] { KeyDown(*event); });
}

QPushButton* TForm1::DefaultButton() const {
  for (QPushButton* button : {playthegamebutton, Button1, nextlevelbutton})
    if (!button->isHidden()) return button;
  return nullptr;
}

void TForm1::KeyDown(const QKeyEvent& event) {
  const int key = event.key();
  // Enter presses the default button when no button has the focus (a button
  // with the focus has taken Enter itself).
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (QPushButton* button = DefaultButton()) {
      button->click();
      return;
    }
  }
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
  rules::Keypress(game_, VirtualKeyCode(key));
}

// --- Settings ---------------------------------------------------------------

void TForm1::ToggleMute() {
  SetMuted(!settings_.Mute);
  RememberSettings();
}

void TForm1::SetMuted(bool muted) {
  settings_.Mute = muted;
  for (SoundCue* cue : {&Sounds.munchiessound, &Sounds.numnumsound, &Sounds.woolbixsound, &Sounds.snailzsound})
    cue->Player.SetMuted(muted);
}

// A setting that cannot be written is lost at the end of this run, and the
// game plays on: telling the player on every change would be worse.
void TForm1::RememberSettings() {
  if (!platform_.SettingsFile.isEmpty()) SaveSettings(platform_.SettingsFile, settings_);
}

// --- The game controller ----------------------------------------------------

namespace {

int PadKeyCode(PadAction action) {
  switch (action) {
    case PadAction::Left: return Qt::Key_Left;
    case PadAction::Up: return Qt::Key_Up;
    case PadAction::Right: return Qt::Key_Right;
    case PadAction::Down: return Qt::Key_Down;
    case PadAction::Enter: return Qt::Key_Return;
    case PadAction::Escape: return Qt::Key_Escape;
    case PadAction::ToggleFullscreen: break;
  }
  return 0;
}

}  // namespace

// The key goes where the keyboard's would, to the control with the focus and
// on to the window when the control has no use for it: an arrow moves the
// focus between buttons or the player, A presses the focused button.
// With one of the game's message boxes up, the key goes to the box, so that
// a player with only a pad in hand can close it.
void TForm1::PressPad(const PadKey& key) {
  QWidget* active = QApplication::activeWindow();
  QWidget* window = active != nullptr ? active : this;
  if (key.Action == PadAction::ToggleFullscreen) {
    if (window == this) Handle([this] { ToggleFullScreen(); });
    return;
  }
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  const int code = PadKeyCode(key.Action);
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(), key.Repeat);
  QCoreApplication::sendEvent(target, &press);
  // The release goes where the press went, even if the press moved the focus.
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(), key.Repeat);
  QCoreApplication::sendEvent(target, &release);
}

// --- The rules' events and the play area ------------------------------------

void TForm1::SheepEatenByPlayer() { PlayCue(Sounds.munchiessound, false); }
void TForm1::SheepEatenBySnail() { PlayCue(Sounds.numnumsound, false); }
void TForm1::StatusChanged() { UpdateStatusLabels(); }
void TForm1::ViewChanged() { RedrawView(); }
void TForm1::TitleRequested() { ShowTitleScreen(); }
void TForm1::LevelOver(bool won) { ShowLevelOutcome(won); }

void TForm1::UpdateStatusLabels() {
  sheepgotlabel->SetCaption(Text(SheepGotText(session_.State, session_.Graphics.SheepNoun)));
  securitylabel->SetCaption(Text(SecurityText(session_.State)));
}

void TForm1::RedrawView() { lastRedrawPainted_ = frontend::RedrawView(session_.State, session_.Cache, *surface_); }
void TForm1::ClearView() {
  surface_->PrepareTiles();
  frontend::ClearView(*surface_);
}
void TForm1::ResetViewCache() { frontend::ResetViewCache(session_.Cache); }

}  // namespace frontend
