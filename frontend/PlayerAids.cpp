/*
 * Gives the player pausing, restarting, speed steps and short notices on top of the running game,
 * shown by small widgets laid over the window's scaled content. Keys, shortcuts, window events and
 * changes of the mute or zoom settings come in from outside; each handler changes the game flow or
 * the settings first and then calls Refresh or Notify, which make the widgets follow that state.
 * Two notice signs share one timer, and the screen being shown decides which of them speaks.
 */
#include "frontend/PlayerAids.h"

#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QWidget>

#include "platform/qt/TextConversion.h"

namespace frontend {

namespace {

// Drawn at the size it is shown, so it is crisp at every zoom: words on a
// dark band that lets the view show through.
class Sign final : public QWidget {
 public:
  // Lets clicks through to whatever lies beneath and never takes the focus, so a sign appearing in
  // mid-game diverts neither mouse nor keys. It starts hidden until Refresh or Notify shows it.
  explicit Sign(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }
  void SetText(const QString& text) {
    text_ = text;
    update();
  }
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The corners follow the height at any zoom: a sign 40 high gets a radius of 10, one 28 high a
    // radius of 7.
    const qreal round = height() / 4.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 190));
    painter.drawRoundedRect(QRectF(rect()), round, round);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text_);
  }

 private:
  QString text_;
};

// A loudspeaker, struck through.
class MutedSpeaker final : public QWidget {
 public:
  explicit MutedSpeaker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("Sound muted: Ctrl+M for sound"));
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on all is drawn on a grid of 18 by 18 units, whatever the widget's size: in a box
    // of 36 pixels the 1.8 wide strokes come out 3.6 wide.
    painter.scale(width() / 18.0, height() / 18.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 190));
    painter.drawRoundedRect(QRectF(0, 0, 18, 18), 4, 4);
    QPainterPath speaker;
    speaker.moveTo(3, 7);
    speaker.lineTo(6, 7);
    speaker.lineTo(10, 3.5);
    speaker.lineTo(10, 14.5);
    speaker.lineTo(6, 11);
    speaker.lineTo(3, 11);
    speaker.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(speaker);
    painter.setPen(QPen(QColor(230, 40, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(11.5, 6.5), QPointF(15.5, 11.5));
    painter.drawLine(QPointF(15.5, 6.5), QPointF(11.5, 11.5));
  }
};

// The cast is unchecked, so only the paused sign and the two notices may be passed, never the
// muted mark, which is another class.
Sign& AsSign(QWidget* widget) { return *static_cast<Sign*>(widget); }

}  // namespace

PlayerAids::PlayerAids(QWidget& window, AidedParts parts)
    : QObject(&window), window_(window), parts_(std::move(parts)) {
  ScaledContent& scaled = parts_.Scaled;
  QWidget* content = scaled.Content();
  // Over the middle of the play area, clear of the player's own cell.
  pausedSign_ = new Sign(content);
  // All the signs are centred on the same x of 198: 88 + 220 / 2 here, 48 + 300 / 2 for the
  // notices.
  scaled.Place(pausedSign_, QRect(88, 76, 220, 40), 28, true);
  AsSign(pausedSign_).SetText(QStringLiteral("Paused"));
  // Between the play area and its labels; on the title, under its credit line.
  playNotice_ = new Sign(content);
  scaled.Place(playNotice_, QRect(48, 320, 300, 28), 13, true);
  titleNotice_ = new Sign(content);
  scaled.Place(titleNotice_, QRect(48, 188, 300, 28), 13, true);
  // The one corner that is free on every screen.
  mutedMark_ = new MutedSpeaker(content);
  scaled.Place(mutedMark_, QRect(378, 414, 18, 18), 12, false);

  noticeTimer_.setSingleShot(true);
  noticeTimer_.setInterval(kNoticeMilliseconds);
  connect(&noticeTimer_, &QTimer::timeout, this, [this] {
    playNotice_->hide();
    titleNotice_->hide();
  });

  AddKey(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), &PlayerAids::Slower);
  AddKey(QKeySequence(Qt::CTRL | Qt::Key_BracketRight), &PlayerAids::Faster);
  parts_.Timer.setInterval(TickInterval(parts_.Choices.Settings().Speed));
  // This callback and the zoom one below hold `this`, so they must not be called once this object
  // is gone.
  parts_.Choices.OnMuteChanged = [this] {
    Refresh();
    Notify(parts_.Choices.Settings().Mute ? QStringLiteral("Sound muted: Ctrl+M for sound")
                                          : QStringLiteral("Sound on"));
  };
  scaled.OnZoomStepped = [this] { Notify(QStringLiteral("Zoom %1x").arg(parts_.Scaled.ShownZoom().Factor)); };
  window_.installEventFilter(this);
  Refresh();
  // A mute already set at the start brings no change to announce, so it is told here, once the
  // signs exist.
  if (parts_.Choices.Settings().Mute) Notify(QStringLiteral("Sound muted: Ctrl+M for sound"));
}

void PlayerAids::AddKey(const QKeySequence& key, void (PlayerAids::*action)()) {
  auto* shortcut = new QShortcut(key, &window_);
  connect(shortcut, &QShortcut::activated, this,
          [this, action] { parts_.Guarded([this, action] { (this->*action)(); }); });
}

// True means the key belongs to the aids, even if the pause or restart it asked for was refused.
bool PlayerAids::Key(std::uint16_t virtualKey) {
  switch (PlayerKeyOf(virtualKey)) {
    case PlayerKey::None: return false;
    case PlayerKey::Pause: TogglePause(); break;
    case PlayerKey::Restart: Restart(); break;
  }
  return true;
}

void PlayerAids::TogglePause() {
  GameFlow& flow = parts_.Flow;
  // A refused change leaves signs and notices alone. After a granted one, flow.Paused holds the
  // new state, which picks the words below.
  if (!SetPaused(flow, !flow.Paused)) return;
  Refresh();
  Notify(flow.Paused ? QStringLiteral("P, Pause or the pad's Back: play on") : QStringLiteral("Play goes on"));
}

// Unlike TogglePause it only ever pauses, obeys the AutoPause setting, and gives no notice beyond
// the paused sign.
void PlayerAids::Pause() {
  if (!parts_.Choices.Settings().AutoPause || !SetPaused(parts_.Flow, true)) return;
  Refresh();
}

void PlayerAids::Restart() {
  // The qualified name is needed: a plain Restart would find this member function instead. The
  // intro runs only if a scene comes back.
  if (const std::optional<Scene> scene = frontend::Restart(parts_.Flow, parts_.Report)) parts_.RunIntro(*scene);
}

void PlayerAids::StepSpeed(int steps) {
  const PlaySpeed speed = frontend::StepSpeed(parts_.Choices.Settings().Speed, steps);
  parts_.Choices.SetSpeed(speed);
  parts_.Timer.setInterval(TickInterval(speed));
  Notify(QStringLiteral("Speed: %1 (%2 ms a tick)").arg(QLatin1String(SpeedName(speed))).arg(TickInterval(speed)));
}

bool PlayerAids::LevelUp() const {
  const Screen screen = parts_.Flow.Showing;
  return screen == Screen::LevelIntro || screen == Screen::Play || screen == Screen::LevelEnd;
}

const QWidget& PlayerAids::Notice() const { return LevelUp() ? *playNotice_ : *titleNotice_; }

// The other sign is hidden first, so two notices never stand together when the screen has changed
// between them.
void PlayerAids::Notify(const QString& text) {
  QWidget* shown = LevelUp() ? playNotice_ : titleNotice_;
  (shown == playNotice_ ? titleNotice_ : playNotice_)->hide();
  AsSign(shown).SetText(text);
  shown->show();
  shown->raise();
  // Starting a running timer begins its time anew, so a notice that replaces another gets its full
  // time.
  noticeTimer_.start();
}

// The level list is named before the furthest level is asked for, since the answer depends on it.
// With no such level, or an empty password for it, the box keeps its text.
void PlayerAids::OfferProgress(QLineEdit& passwordBox) {
  const FlowSession& session = parts_.Flow.Session;
  parts_.Choices.UseLevelList(platform::FromDataText(session.LevelListFileName), session.Levels.LevelCount);
  const std::optional<int> furthest = parts_.Choices.FurthestLevel();
  if (!furthest) return;
  const std::string& password = session.Tables.PasswordTable[*furthest];
  if (!password.empty()) passwordBox.setText(platform::FromDataText(password));
}

void PlayerAids::Refresh() {
  // A level played on its own is no step through the level list.
  if (parts_.Flow.Showing == Screen::LevelIntro && !parts_.Flow.OneLevel)
    parts_.Choices.LevelReached(parts_.Flow.Session.Levels.CurrentLevel);
  pausedSign_->setVisible(parts_.Flow.Paused);
  pausedSign_->raise();
  mutedMark_->setVisible(parts_.Choices.Settings().Mute);
  mutedMark_->raise();
  // A notice stays where it was put for its two seconds only while the
  // screen it was put over is up.
  if (playNotice_->isVisible() && !LevelUp()) playNotice_->hide();
  if (titleNotice_->isVisible() && LevelUp()) titleNotice_->hide();
}

// Play stops by itself when the player turns to another window, and goes on
// only when the player asks.
bool PlayerAids::eventFilter(QObject* watched, QEvent* event) {
  // False is returned in every case, so the window still handles its events itself.
  if (watched != &window_) return false;
  // The state event also comes when the window is restored or maximised, hence the second test.
  const bool minimised = event->type() == QEvent::WindowStateChange && window_.isMinimized();
  if (event->type() == QEvent::WindowDeactivate || minimised) parts_.Guarded([this] { Pause(); });
  return false;
}

}  // namespace frontend
