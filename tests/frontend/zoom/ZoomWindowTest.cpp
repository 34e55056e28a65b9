// The game window at zooms 1 to 4 and in full screen, on one large screen
// (3840 x 2160, from the offscreen platform's configuration): every picture
// at zoom z is the 1x window's picture blown up, each pixel exactly z x z.
#include <gtest/gtest.h>

#include <cmath>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <utility>
#include <vector>

#include "frontend/BlowUp.h"
#include "frontend/BuiltInPictures.h"
#include "frontend/Settings.h"
#include "tests/support/WindowFixture.h"

namespace frontend_test {
namespace {

// A picture in which every pixel differs from its neighbours, so that a
// pixel out of place anywhere shows.
QImage Pattern(int width, int height, int seed) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, qRgb((x * 37 + seed * 71) & 255, (y * 53 + seed * 13) & 255, ((x ^ y) * 29 + seed) & 255));
  return picture;
}

// Pixels of `big` that are not `small` blown up by z, outside `skip` (at
// the small picture's size).
int Misplaced(const QImage& big, const QImage& small, int z, const std::vector<QRect>& skip = {}) {
  if (big.size() != small.size() * z) return -1;
  int wrong = 0;
  for (int y = 0; y < big.height(); ++y) {
    for (int x = 0; x < big.width(); ++x) {
      const QPoint own(x / z, y / z);
      bool skipped = false;
      for (const QRect& r : skip) skipped = skipped || r.contains(own);
      if (!skipped && big.pixel(x, y) != small.pixel(own)) ++wrong;
    }
  }
  return wrong;
}

class ZoomWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    folder.WriteGraphicsSet();
    for (int code = 0; code <= rules::kHighestCellCode; ++code)
      folder.WritePicture("t" + std::to_string(code) + ".bmp", Pattern(30, 30, code));
    folder.WritePicture("final.bmp", Pattern(300, 300, 99));
    // A sheep far out of view keeps the level going while the player walks.
    folder.WriteLevels({testing_support::LevelBuilder(1)
                            .Set(10, 10, rules::Player)
                            .Box(7, 7, 16, 16)
                            .Set(12, 9, rules::Key)
                            .Set(9, 12, rules::PushableBlock)
                            .Set(40, 40, rules::Sheep)});
  }

  // Part of the content at the window's own size, as the screen shows it.
  QImage Shot(const QRect& own) const {
    return form->Scaled()
        .Content()
        ->grab(form->Scaled().ShownZoom().Of(own))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  QRect Picture(const frontend::PaintedControl* control) const { return control->Bounds(); }

  // The view the grid gives around the player, made from the tile pictures.
  QImage ExpectedView() const {
    QImage view(300, 300, QImage::Format_RGB32);
    const rules::GameState& s = session.State;
    for (int col = 0; col < 10; ++col) {
      for (int row = 0; row < 10; ++row) {
        const QImage tile = Pattern(30, 30, s.Grid(s.PlayerX - 4 + col, s.PlayerY - 4 + row));
        for (int y = 0; y < 30; ++y)
          for (int x = 0; x < 30; ++x) view.setPixel(col * 30 + x, row * 30 + y, tile.pixel(x, y));
      }
    }
    return view;
  }
};

// Somewhere in `big`, the glyph's painted pixels, blown up by z.
bool HoldsBlownUpGlyph(const QImage& big, const QImage& glyph, int z) {
  const QImage blown = frontend::BlowUp(glyph.convertToFormat(QImage::Format_RGB32), z);
  const QRgb clear = glyph.pixel(0, glyph.height() - 1);
  for (int y = 0; y + blown.height() <= big.height(); ++y) {
    for (int x = 0; x + blown.width() <= big.width(); ++x) {
      bool all = true;
      for (int gy = 0; all && gy < blown.height(); ++gy)
        for (int gx = 0; all && gx < blown.width(); ++gx)
          if (glyph.pixel(gx / z, gy / z) != clear && big.pixel(x + gx, y + gy) != blown.pixel(gx, gy)) all = false;
      if (all) return true;
    }
  }
  return false;
}

TEST_F(ZoomWindowTest, TheFirstStartTakesTheLargestZoomThatFitsAndThePlayersZoomIsRemembered) {
  settingsFile = QString::fromStdString((folder.path() / "config/woolbix.conf").string());
  OpenWindow();
  EXPECT_EQ(form->Scaled().WindowZoom(), 4);  // 4 x 436 = 1744 rows of 2160, 5 x 436 would be 2180
  EXPECT_EQ(form->size(), QSize(1600, 1744));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(frontend::LoadSettings(settingsFile).Zoom, std::nullopt);  // not chosen yet
  form->Scaled().SetWindowZoom(7);
  EXPECT_EQ(form->Scaled().WindowZoom(), 4);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(form->Scaled().WindowZoom(), 4);
  Key(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(form->Scaled().WindowZoom(), 3);
  EXPECT_EQ(form->size(), QSize(1200, 1308));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(frontend::LoadSettings(settingsFile).Zoom, 3);
  Key(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(form->Scaled().WindowZoom(), 1);
  EXPECT_EQ(form->size(), QSize(400, 436));
  Key(Qt::Key_Equal, Qt::ControlModifier);  // the plus key without Shift
  EXPECT_EQ(form->Scaled().WindowZoom(), 2);
  Key(Qt::Key_F11);
  const frontend::GameSettings saved = frontend::LoadSettings(settingsFile);
  EXPECT_EQ(saved.Zoom, 2);
  EXPECT_TRUE(saved.Fullscreen);

  // The next start: full screen, and the window's own zoom when it leaves it.
  form.reset();
  OpenWindow();
  EXPECT_TRUE(form->Scaled().FullScreen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->size() == form->screen()->geometry().size(); }));
  Key(Qt::Key_F11);
  EXPECT_EQ(form->Scaled().WindowZoom(), 2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(800, 872); }));

  // A remembered zoom larger than the screen allows is brought down, and
  // kept for a larger screen.
  frontend::SaveSettings(settingsFile, frontend::GameSettings{8, false, false});
  form.reset();
  OpenWindow();
  EXPECT_EQ(form->Scaled().WindowZoom(), 4);
  EXPECT_EQ(frontend::LoadSettings(settingsFile).Zoom, 8);
}

TEST_F(ZoomWindowTest, EveryPictureAtZoomZIsTheOneXPictureBlownUp) {
  OpenWindow();
  const frontend::TForm1& f = *form;
  // Played at the zoom the window opened at, which no key has changed.
  ASSERT_EQ(form->Scaled().ShownZoom().Factor, 4);
  PlayFromTitle();
  Key(Qt::Key_Right);
  Paint();
  EXPECT_EQ(Shot(Picture(f.playarea)), frontend::BlowUp(ExpectedView(), 4));
  Key(Qt::Key_Escape);

  struct Shots {
    QImage logo, play, exit, about, legend, lamb, playarea, finalPicture;
  };
  // The labels over the lamb are text, laid out afresh at each size.
  const std::vector<QRect> labels = {f.sheepnumlabel->Bounds().translated(-f.cutesheeppic->Bounds().topLeft()),
                                     f.snailznumlabel->Bounds().translated(-f.cutesheeppic->Bounds().topLeft()),
                                     f.passwordlabel->Bounds().translated(-f.cutesheeppic->Bounds().topLeft())};
  std::vector<Shots> at(4);
  for (int z = 1; z <= 3; ++z) {
    form->Scaled().SetWindowZoom(z);
    ASSERT_EQ(form->Scaled().ShownZoom().Factor, z);
    Paint();
    Shots& s = at[z];
    s.logo = Shot(Picture(f.logoimage));
    s.play = form->playthegamebutton->grab().toImage().convertToFormat(QImage::Format_RGB32);
    s.exit = form->exitbutton->grab().toImage().convertToFormat(QImage::Format_RGB32);
    s.about = form->aboutbutton->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Click(form->aboutbutton);
    s.legend = Shot(Picture(f.aboutimage));
    Click(form->Button1);
    Click(form->playthegamebutton);
    s.lamb = Shot(Picture(f.cutesheeppic));
    Click(form->Button1);
    ASSERT_EQ(Visible(), kPlayScreen);
    Paint();
    s.playarea = Shot(Picture(f.playarea));
    Key(Qt::Key_Escape);
    form->HideTitleControls();
    form->ShowFinalScreen();
    s.finalPicture = Shot(Picture(f.aboutimage));
    Click(form->Button1);
    ASSERT_EQ(Visible(), kTitleScreen);
  }
  for (int z = 2; z <= 3; ++z) {
    EXPECT_EQ(Misplaced(at[z].logo, at[1].logo, z), 0) << "logo at " << z;
    EXPECT_EQ(Misplaced(at[z].legend, at[1].legend, z), 0) << "legend at " << z;
    EXPECT_EQ(Misplaced(at[z].lamb, at[1].lamb, z, labels), 0) << "lamb at " << z;
    EXPECT_EQ(Misplaced(at[z].playarea, at[1].playarea, z), 0) << "play area at " << z;
    EXPECT_EQ(Misplaced(at[z].finalPicture, at[1].finalPicture, z), 0) << "final picture at " << z;
    EXPECT_TRUE(HoldsBlownUpGlyph(at[z].play, frontend::BuiltInPicture("sheepbutton.bmp"), z)) << z;
    EXPECT_TRUE(HoldsBlownUpGlyph(at[z].exit, frontend::BuiltInPicture("snailbutton.bmp"), z)) << z;
    EXPECT_TRUE(HoldsBlownUpGlyph(at[z].about, frontend::BuiltInPicture("keybutton.bmp"), z)) << z;
  }
  EXPECT_TRUE(HoldsBlownUpGlyph(at[1].play, frontend::BuiltInPicture("sheepbutton.bmp"), 1));

  // Moves drawn at one zoom and shown at another: the play area keeps what
  // was drawn on it, pixel for pixel, and it is what the grid holds.
  form->Scaled().SetWindowZoom(1);
  PlayFromTitle();
  Key(Qt::Key_Right);
  form->Scaled().SetWindowZoom(3);
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  Paint();
  const QImage three = Shot(Picture(f.playarea));
  form->Scaled().SetWindowZoom(2);
  Key(Qt::Key_Up);
  Paint();
  const QImage two = Shot(Picture(f.playarea));
  form->Scaled().SetWindowZoom(1);
  Paint();
  EXPECT_EQ(Misplaced(two, Shot(Picture(f.playarea)), 2), 0);
  EXPECT_EQ(Shot(Picture(f.playarea)), ExpectedView());
  form->Scaled().SetWindowZoom(3);
  Key(Qt::Key_Down);  // back where `three` was taken
  Paint();
  EXPECT_EQ(Shot(Picture(f.playarea)), three);
  form->Scaled().SetWindowZoom(1);
  Paint();
  EXPECT_EQ(Misplaced(three, Shot(Picture(f.playarea)), 3), 0);
  EXPECT_EQ(Shot(Picture(f.playarea)), ExpectedView());
}

TEST_F(ZoomWindowTest, FullScreenShowsTheContentAtTheLargestZoomThatFitsCentredOnBlack) {
  OpenWindow();
  form->Scaled().SetFill(false);
  form->Scaled().SetWindowZoom(2);
  int told = 0;
  form->Scaled().OnViewSettingsChanged = [&] { ++told; };
  const QSize screen = form->screen()->geometry().size();
  const auto fills = [&] { return QTest::qWaitFor([&] { return form->size() == screen; }); };
  const auto centred = [&](int z) {
    const QSize shown = QSize(400, 436) * z;
    return QRect(QPoint((screen.width() - shown.width()) / 2, (screen.height() - shown.height()) / 2), shown);
  };

  Key(Qt::Key_F11);
  ASSERT_TRUE(fills());
  EXPECT_TRUE(form->Scaled().FullScreen());
  EXPECT_TRUE(form->windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(form->Scaled().ShownZoom().Factor, 4);
  EXPECT_EQ(form->Scaled().Content()->geometry(), centred(4));  // (1120, 208), 1600 x 1744
  EXPECT_EQ(told, 1);
  const QImage whole = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const QPoint at : {QPoint(0, 0), QPoint(1119, 1000), QPoint(2720, 1000), QPoint(1500, 207), QPoint(3839, 2159)})
    EXPECT_EQ(whole.pixelColor(at), QColor(Qt::black)) << at.x() << ", " << at.y();
  EXPECT_EQ(whole.copy(centred(4)), form->Scaled().Content()->grab().toImage().convertToFormat(QImage::Format_RGB32));

  // The zoom keys change what full screen shows, not the window's own zoom.
  Key(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(form->Scaled().ShownZoom().Factor, 3);
  EXPECT_EQ(form->Scaled().Content()->geometry(), centred(3));
  EXPECT_EQ(form->Scaled().WindowZoom(), 2);

  Key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_FALSE(form->Scaled().FullScreen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(800, 872); }));
  EXPECT_EQ(form->Scaled().Content()->geometry(), QRect(0, 0, 800, 872));
  EXPECT_EQ(form->minimumSize(), form->maximumSize());
  EXPECT_EQ(told, 2);

  // The window manager's own maximise and full screen are the game's.
  form->setWindowState(Qt::WindowMaximized);
  ASSERT_TRUE(fills());
  EXPECT_TRUE(form->Scaled().FullScreen());
  EXPECT_EQ(form->Scaled().Content()->geometry(), centred(4));
  form->setWindowState(Qt::WindowNoState);
  EXPECT_FALSE(form->Scaled().FullScreen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(800, 872); }));
}

// Counts the key presses that reach the window itself, where Keypress is,
// the modifier keys aside.
class KeysAtTheWindow final : public QObject {
 public:
  int presses = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    // The modifier keys go down on their own first, as they always did.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Shift) ++presses;
    return false;
  }
};

TEST_F(ZoomWindowTest, TheWindowsOwnKeysNeverReachTheGame) {
  OpenWindow();
  form->Scaled().SetWindowZoom(1);
  // On the title screen Alt+Enter is full screen, not the focused button.
  Key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_TRUE(form->Scaled().FullScreen());
  EXPECT_EQ(Visible(), kTitleScreen);
  Key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_FALSE(form->Scaled().FullScreen());
  // Nor does the password box take them.
  form->PasswordBox->setFocus();
  Key(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(form->Scaled().WindowZoom(), 2);
  Key(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(form->Scaled().WindowZoom(), 1);
  Key(Qt::Key_F11);
  EXPECT_TRUE(form->Scaled().FullScreen());
  Key(Qt::Key_F11);
  EXPECT_EQ(form->PasswordBox->text(), "PASSWORD");
  form->playthegamebutton->setFocus();

  PlayFromTitle();
  const std::pair<int, int> at{session.State.PlayerX, session.State.PlayerY};
  KeysAtTheWindow keys;
  form->installEventFilter(&keys);
  const std::pair<Qt::Key, Qt::KeyboardModifiers> own[] = {{Qt::Key_Plus, Qt::ControlModifier},
                                                           {Qt::Key_Equal, Qt::ControlModifier},
                                                           {Qt::Key_Minus, Qt::ControlModifier},
                                                           {Qt::Key_0, Qt::ControlModifier},
                                                           {Qt::Key_F11, Qt::NoModifier},
                                                           {Qt::Key_F11, Qt::NoModifier},
                                                           {Qt::Key_Return, Qt::AltModifier},
                                                           {Qt::Key_Return, Qt::AltModifier},
                                                           {Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier},
                                                           {Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier}};
  for (const auto& [key, modifiers] : own) Key(key, modifiers);
  EXPECT_EQ(keys.presses, 0);
  EXPECT_EQ(Visible(), kPlayScreen);
  EXPECT_EQ(session.State.Running, 1);
  EXPECT_EQ((std::pair<int, int>{session.State.PlayerX, session.State.PlayerY}), at);
  // An arrow still does reach the window, and moves the player.
  Key(Qt::Key_Right);
  EXPECT_EQ(keys.presses, 1);
  EXPECT_EQ(session.State.PlayerX, at.first + 1);
  form->removeEventFilter(&keys);
}

// Run on screens that no whole zoom fills (1366 x 768 and 1280 x 800, from
// the offscreen platform's configuration): full screen shows the content at
// the largest scale that fits.
struct FilledScreen {
  QSize screen;
  QRect shown;  // 400 x 436 times the height's ratio, at the middle
};
constexpr FilledScreen kFilledScreens[] = {{{1366, 768}, {330, 0, 705, 768}}, {{1280, 800}, {273, 0, 734, 800}}};

class FillScreenTest : public ZoomWindowTest {
 protected:
  void SetUp() override {
    ZoomWindowTest::SetUp();
    settingsFile = QString::fromStdString((folder.path() / "config/woolbix.conf").string());
  }
  // The screen of the table this run is on.
  const FilledScreen* Screen() const {
    for (const FilledScreen& f : kFilledScreens)
      if (f.screen == QGuiApplication::primaryScreen()->geometry().size()) return &f;
    return nullptr;
  }
  void FullScreen() {
    Key(Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == form->screen()->geometry().size(); }));
  }
  QImage Whole() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // What the window system was given to show once the event loop has run
  // (a repaint may ask for another).
  QImage OnScreen() const {
    for (int i = 0; i < 3; ++i) Paint();
    return form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  }
};

// Counts the paints of a widget.
struct PaintsOf final : QObject {
  explicit PaintsOf(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
  ~PaintsOf() override { widget_.removeEventFilter(this); }
  PaintsOf(const PaintsOf&) = delete;
  PaintsOf& operator=(const PaintsOf&) = delete;
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
  int count = 0;

 private:
  QWidget& widget_;
};

// Every pixel of the screen that lies wholly inside the block of one pixel of
// `own` (the content at its own size, from `at` in it) must be that pixel's
// colour; `blends` counts the pixels between two blocks side by side that are
// neither's colour. `ratio` is the desktop's: `screen` is in device pixels.
struct Sharpness {
  int inside = 0;
  int wrong = 0;
  int blends = 0;
};
Sharpness SharpnessOf(const QImage& screen, const QRect& shownAt, const QImage& own, QPoint at, double ratio = 1) {
  const QRectF shown(QPointF(shownAt.topLeft()) * ratio, QSizeF(shownAt.size()) * ratio);
  // Each side is scaled to a whole number of pixels.
  const double across = shown.width() / 400.0, down = shown.height() / 436.0;
  const auto first = [](int pixel, double origin, double scale) {
    return static_cast<int>(std::ceil(origin + pixel * scale));
  };
  const auto end = [](int pixel, double origin, double scale) {
    return static_cast<int>(std::floor(origin + (pixel + 1) * scale));
  };
  Sharpness s;
  for (int y = 0; y < own.height(); ++y) {
    const int y0 = first(at.y() + y, shown.top(), down), y1 = end(at.y() + y, shown.top(), down);
    for (int x = 0; x < own.width(); ++x) {
      const int x0 = first(at.x() + x, shown.left(), across), x1 = end(at.x() + x, shown.left(), across);
      for (int v = y0; v < y1; ++v) {
        for (int u = x0; u < x1; ++u) {
          ++s.inside;
          s.wrong += screen.pixel(u, v) != own.pixel(x, y);
        }
        // The pixel that straddles this block and the next.
        if (x + 1 < own.width() && x1 == first(at.x() + x + 1, shown.left(), across) - 1) {
          const QRgb seen = screen.pixel(x1, v);
          s.blends += seen != own.pixel(x, y) && seen != own.pixel(x + 1, y);
        }
      }
    }
  }
  return s;
}

TEST_F(FillScreenTest, FullScreenFillsTheScreenSharplyAndTheControlsStayReal) {
  const FilledScreen* f = Screen();
  if (f == nullptr) GTEST_SKIP() << "not a screen of the table";
  OpenWindow();
  ASSERT_EQ(form->Scaled().WindowZoom(), 1);
  PlayFromTitle();
  Paint();
  FullScreen();
  EXPECT_TRUE(form->Scaled().Filling());
  EXPECT_EQ(form->Scaled().ShownZoom().Factor, 1);  // the controls keep their zoom
  EXPECT_EQ(form->Scaled().ShownRect(), f->shown);
  const QImage whole = Whole();
  const QRect& shown = f->shown;
  for (const QPoint at : {QPoint(0, 0), QPoint(shown.left() - 1, 400), QPoint(shown.right() + 1, 400),
                          QPoint(f->screen.width() - 1, f->screen.height() - 1)})
    EXPECT_EQ(whole.pixelColor(at), QColor(Qt::black)) << at.x() << ", " << at.y();
  EXPECT_NE(whole.pixelColor(shown.left(), 300), QColor(Qt::black));
  EXPECT_NE(whole.pixelColor(shown.right(), 300), QColor(Qt::black));

  const Sharpness s = SharpnessOf(whole, shown, ExpectedView(), form->playarea->Bounds().topLeft());
  EXPECT_GT(s.inside, 300 * 300 / 2);
  EXPECT_EQ(s.wrong, 0);
  EXPECT_GT(s.blends, 300 * 300 / 4);  // reduced smoothly, not by dropping pixels

  // The view follows the game, and the keys still reach it.
  const int x = session.State.PlayerX;
  Key(Qt::Key_Right);
  ASSERT_EQ(session.State.PlayerX, x + 1);
  const QImage after = OnScreen();
  ASSERT_EQ(after.size(), f->screen);
  EXPECT_EQ(SharpnessOf(after, shown, ExpectedView(), form->playarea->Bounds().topLeft()).wrong, 0);
  // Once shown, nothing is repainted again until something changes.
  PaintsOf paints(*form->Canvas());
  for (int i = 0; i < 5; ++i) Paint();
  EXPECT_EQ(paints.count, 0);

  // A click where a control is seen is the control's.
  Key(Qt::Key_Escape);
  ASSERT_EQ(Visible(), kTitleScreen);
  const auto seen = [&](QWidget* control, QPointF inside) {
    const QRectF own(form->Scaled().Content()->mapFromGlobal(control->mapToGlobal(QPoint())), control->size());
    const QPointF at = own.topLeft() + inside;
    return QPoint(shown.left() + static_cast<int>(at.x() * shown.width() / 400),
                  shown.top() + static_cast<int>(at.y() * shown.height() / 436));
  };
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, seen(form->PasswordBox, QPointF(5, 5)));
  EXPECT_TRUE(form->PasswordBox->hasFocus());
  form->PasswordBox->selectAll();
  QTest::keyClicks(form->PasswordBox, "yak");
  EXPECT_EQ(form->PasswordBox->text(), "yak");
  // A right click there brings up the box's own menu, as outside full screen.
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, seen(form->PasswordBox, QPointF(5, 5)));
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->parentWidget(), form->PasswordBox);
  menu->close();
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, seen(form->aboutbutton, QPointF(20, 10)));
  EXPECT_EQ(Visible(), kAboutScreen);

  // Out of full screen, the window keeps its whole zoom.
  Key(Qt::Key_F11);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(400, 436); }));
  EXPECT_FALSE(form->Scaled().Filling());
  EXPECT_EQ(form->Scaled().ShownRect(), QRect(0, 0, 400, 436));
}

TEST_F(FillScreenTest, TheZoomKeysAndTheSettingGiveWholeZoomsAgain) {
  const FilledScreen* f = Screen();
  if (f == nullptr) GTEST_SKIP() << "not a screen of the table";
  const QRect whole((f->screen.width() - 400) / 2, (f->screen.height() - 436) / 2, 400, 436);
  OpenWindow();
  FullScreen();
  ASSERT_TRUE(form->Scaled().Filling());
  Key(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_FALSE(form->Scaled().Filling());
  EXPECT_EQ(form->Scaled().ShownRect(), whole);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_TRUE(form->Scaled().Filling());
  EXPECT_EQ(form->Scaled().ShownRect(), f->shown);
  Key(Qt::Key_F11);

  frontend::GameSettings settings = frontend::LoadSettings(settingsFile);
  EXPECT_TRUE(settings.FillScreen);
  settings.FillScreen = false;
  settings.Fullscreen = true;
  ASSERT_TRUE(frontend::SaveSettings(settingsFile, settings));
  form.reset();
  OpenWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == form->screen()->geometry().size(); }));
  EXPECT_FALSE(form->Scaled().Filling());
  EXPECT_EQ(form->Scaled().ShownRect(), whole);
  EXPECT_EQ(Whole().pixelColor(whole.right() + 1, 300), QColor(Qt::black));
}

// Run with a desktop scale factor (QT_SCALE_FACTOR=1.5): each picture pixel
// is then a whole number of device pixels at the zoom the window picks.
TEST_F(ZoomWindowTest, ScaledDesktopPicturesLandOnWholeDevicePixels) {
  OpenWindow();
  const double ratio = form->devicePixelRatioF();
  if (ratio == 1.0) GTEST_SKIP() << "the desktop does not scale";
  const int z = form->Scaled().WindowZoom();
  ASSERT_TRUE(frontend::OnWholeDevicePixels(z, ratio)) << z << " at " << ratio;
  const int n = form->Scaled().ShownZoom().DevicePixels();
  Paint();
  const QImage logo =
      form->Scaled().Content()->grab(form->Scaled().ShownZoom().Of(form->logoimage->Bounds())).toImage();
  ASSERT_EQ(logo.size(), QSize(385, 156) * n);
  EXPECT_EQ(logo.convertToFormat(QImage::Format_RGB32),
            frontend::BlowUp(frontend::BuiltInPicture("logo.bmp").convertToFormat(QImage::Format_RGB32), n));
  const QImage button = form->playthegamebutton->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(HoldsBlownUpGlyph(button, frontend::BuiltInPicture("sheepbutton.bmp"), n));
  // The keys keep to such zooms.
  Key(Qt::Key_0, Qt::ControlModifier);
  EXPECT_TRUE(frontend::OnWholeDevicePixels(form->Scaled().WindowZoom(), ratio));
}

// Filled, on the same desktop: 2x is the largest zoom that fits 1440 rows
// and lands on whole device pixels; the screen is filled from 4x, 6 device
// pixels a picture pixel, as sharp as without scaling.
TEST_F(ZoomWindowTest, ScaledDesktopFillsTheScreenSharply) {
  OpenWindow();
  const double ratio = form->devicePixelRatioF();
  if (ratio == 1.0) GTEST_SKIP() << "the desktop does not scale";
  PlayFromTitle();
  Key(Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == form->screen()->geometry().size(); }));
  ASSERT_TRUE(form->Scaled().Filling());
  EXPECT_EQ(form->Scaled().ShownZoom().Factor, 2);
  const QRect shown = form->Scaled().ShownRect();
  EXPECT_EQ(shown.height(), form->height());
  Paint();
  const QImage screen = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(screen.size(), form->size() * ratio);
  const Sharpness s = SharpnessOf(screen, shown, ExpectedView(), form->playarea->Bounds().topLeft(), ratio);
  EXPECT_GT(s.inside, 300 * 300 * 9);
  EXPECT_EQ(s.wrong, 0);
}

}  // namespace
}  // namespace frontend_test
