// The window as it opens: its layout, and what start-up reads and records.
#include <filesystem>
#include <optional>
#include <string>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QStyle>

#include "frontend/logic/SetEntries.h"
#include "manager/InstallSet.h"
#include "manager/OpeningZoom.h"
#include "platform/qt/Captions.h"
#include "tests/support/ManagerFixture.h"

namespace manager_testing {

namespace {

using testing_support::WriteFile;

// One row of the expected layout. The name has to equal the widget's objectName, because findChild
// looks the control up by it.
struct ControlLayout {
  const char* name;
  // In the parent's coordinates, as x, y, width and height.
  QRect geometry;
  const char* family;  // as the font resolves here, Arial and System standing in
  bool bold;
};

TEST_F(ManagerTest, LaysOutEveryControlOfTheDialog) {
  // Both files must exist before Open. Line one of gfx.dat becomes the caption of
  // currentdescription, whose width the table below measures as "In use", and a.wbx gives the file
  // list a row 0 whose height can be asked for.
  WriteFile(start / "gfx.dat", "In use\r\n");
  WriteFile(start / "a.wbx", "A set\r\n");
  auto& window = Open();

  EXPECT_EQ(window.windowTitle(), QStringLiteral("Mr Woolbix Graphics Manager"));
  EXPECT_EQ(window.size(), QSize(379, 422)) << "the old 407 and the preview's row";
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the dialog cannot be resized";
  EXPECT_EQ(window.pos(), QPoint(200, 99));
  EXPECT_TRUE(window.windowFlags() & Qt::Dialog);
  // The icon lives in the Qt resources, so it is checked only in a build that has them linked in.
  if (QFile::exists(QStringLiteral(":/woolart/woolart.bmp"))) {
    EXPECT_FALSE(window.windowIcon().isNull());
  }

  // The labels have sized themselves to their texts from their corners.
  const QFontMetrics arial(window.Label1->font());
  // Label widths are measured in the labels' own fonts, since an advance depends on the font that
  // was found. filedescription is 0 wide because nothing is picked yet. The preview's row ends at
  // 376 + 30 = 406, which leaves a margin of 16 below it in the height of 422.
  const ControlLayout layout[] = {
      {"files", {16, 16, 177, 217}, "Liberation Sans", true},
      {"drives", {208, 16, 161, 22}, "Liberation Sans", true},
      {"directories", {208, 48, 161, 217}, "Liberation Sans", true},
      {"Label1",
       {16, 320, arial.horizontalAdvance(QStringLiteral("Current graphics set:")), 16},
       "Liberation Sans",
       false},
      {"currentdescription",
       {16, 344, QFontMetrics(window.currentdescription->font()).horizontalAdvance(QStringLiteral("In use")), 16},
       "Liberation Sans",
       true},
      {"filedescription", {16, 272, 0, 16}, "Liberation Sans", true},
      {"Button1", {16, 240, 177, 25}, "Liberation Sans", false},
      {"preview", {16, 376, 330, 30}, "Liberation Sans", true},
  };
  for (const ControlLayout& control : layout) {
    SCOPED_TRACE(control.name);
    const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.name));
    // An ASSERT, since the lines after it dereference the widget. The trace above tells which row
    // failed.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), control.geometry);
    EXPECT_EQ(widget->font().pixelSize(), 13);
    // QFontInfo gives the family the system settled on. The families() checks after the loop look
    // at the family that was asked for, so a substitute font passes here and still shows there
    // what it stands in for.
    EXPECT_EQ(QFontInfo(widget->font()).family(), QString::fromLatin1(control.family));
    EXPECT_EQ(widget->font().bold(), control.bold);
  }
  EXPECT_EQ(window.Label1->font().families().first(), QStringLiteral("Arial"));
  EXPECT_EQ(window.Button1->font().families().first(), QStringLiteral("Arial"));
  EXPECT_EQ(window.files->font().families().first(), QStringLiteral("System"));
  EXPECT_EQ(window.Label1->text(), QStringLiteral("Current graphics set:"));
  EXPECT_EQ(window.Button1->text(), QStringLiteral("&Use it"));
  EXPECT_EQ(window.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(window.files->sizeHintForRow(0), 16);
  EXPECT_EQ(window.directories->sizeHintForRow(0), 16);
}

// The game's settings file names the zoom; the screen may take some of it back.
TEST_F(ManagerTest, OpensAtTheGamesZoomBroughtWithinTheScreen) {
  const std::filesystem::path settings = temp.path() / "config/woolbix/woolbix.conf";
  std::filesystem::create_directories(settings.parent_path());
  const QString file = QString::fromStdString(settings.string());
  // Room enough for the largest zoom in the table, 4 x 379 by 4 x 422 = 1516 x 1688, so with this
  // screen only the settings file decides the result.
  const QSize large(3000, 3000);
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: no settings file
    QSize screen;
    int zoom;
  };
  // The window is 379 x 422 at 1x. At 2x it is 758 x 844, which fits 1200 x 1000 but is too tall
  // for 800 x 600, so the last case falls back to 1. The damaged bytes are given with their
  // length, 7, because they begin with a NUL that would otherwise end the string at once.
  const Case cases[] = {
      {"zoom 2", "[General]\nzoom=2\nmute=true\n", large, 2},
      {"zoom 4", "[General]\nzoom=4\n", large, 4},
      {"no settings file", std::nullopt, large, 1},
      {"damaged", std::string("\x00\xff[[\x01=\n", 7), large, 1},
      {"no zoom in it", "[General]\nmute=true\n", large, 1},
      {"a zoom the game never offers", "[General]\nzoom=99\n", large, 1},
      // 3x would be 1137 x 1266, and the frame round it.
      {"zoom 3 on a screen with room for 2", "[General]\nzoom=3\n", QSize(1200, 1000), 2},
      {"zoom 2 on a small screen", "[General]\nzoom=2\n", QSize(800, 600), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the file of the case before. Otherwise "no settings file" would still read the
    // zoom=4 written just ahead of it. Removing a file that is not there is no error.
    std::filesystem::remove(settings);
    if (c.bytes) WriteFile(settings, *c.bytes);
    EXPECT_EQ(woolart::OpeningZoom(file, c.screen, 1.0), c.zoom);
  }
  // The last case left a file at this path, and a directory cannot be created over it.
  std::filesystem::remove(settings);
  std::filesystem::create_directory(settings);
  EXPECT_EQ(woolart::OpeningZoom(file, large, 1.0), 1) << "a folder where the file should be";
}

// Every control where it stands at 1x, twice as large and twice as far from
// the corner; the labels' widths follow their texts in the larger font.
TEST_F(ManagerTest, AtZoomTwoEveryControlIsTwiceItsSize) {
  WriteFile(start / "gfx.dat", "In use\r\n");
  WriteFile(start / "a.wbx", "A set\r\n");
  // These scale exactly. The labels are kept apart because text at 26 pixels need not be exactly
  // twice as wide as at 13, so their widths are measured afresh.
  const char* const fixed[] = {"files", "drives", "directories", "Button1", "preview"};
  const char* const labels[] = {"Label1", "currentdescription", "filedescription"};
  // The form takes its start directory from the current one, so this has to come before either
  // form is constructed.
  std::filesystem::current_path(start);
  // Without a third argument the form opens at 1x and serves as the measure for the other.
  woolart::TForm1 small(boxes, sys);
  small.show();
  woolart::TForm1 large(boxes, sys, 2);
  large.show();

  EXPECT_EQ(large.size(), small.size() * 2);
  EXPECT_EQ(large.minimumSize(), large.maximumSize());
  for (const char* name : fixed) {
    SCOPED_TRACE(name);
    const auto* one = small.findChild<QWidget*>(QString::fromLatin1(name));
    const auto* two = large.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(two, nullptr);
    // For example, files at (16, 16) sized 177 x 217 has to be at (32, 32) sized 354 x 434.
    EXPECT_EQ(two->geometry(), QRect(one->geometry().topLeft() * 2, one->geometry().size() * 2));
    EXPECT_EQ(two->font().pixelSize(), 2 * one->font().pixelSize());
  }
  for (const char* name : labels) {
    SCOPED_TRACE(name);
    const auto* one = small.findChild<QLabel*>(QString::fromLatin1(name));
    const auto* two = large.findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->pos(), one->pos() * 2);
    EXPECT_EQ(two->height(), 2 * one->height());
    EXPECT_EQ(two->font().pixelSize(), 2 * one->font().pixelSize());
    EXPECT_EQ(two->width(), platform::CaptionSize(two->fontMetrics(), two->text()).width());
  }
  EXPECT_EQ(large.files->sizeHintForRow(0), 32);
  EXPECT_EQ(large.directories->sizeHintForRow(0), 32);
  // The icons grow with the rows: a square whose side is twice the style's small icon size.
  EXPECT_EQ(large.directories->iconSize(), QSize(2, 2) * large.style()->pixelMetric(QStyle::PM_SmallIconSize));

  // The tiles are drawn pixel for pixel, each picture pixel a square of four.
  QImage tile(30, 30, QImage::Format_RGB32);
  tile.fill(Qt::red);
  // One blue pixel at (1, 0) in a red tile. At 2x it has to cover x 2 to 3 and y 0 to 1, and
  // nothing else.
  tile.setPixel(1, 0, qRgb(0, 0, 255));
  tile.save(QString::fromStdString((start / "t.bmp").string()));
  // A set is read by line position: the description, the level list, one picture for each preview
  // tile, then the sounds. Every picture line names the same tile, so the first tile's corner can
  // be checked whatever picture belongs there.
  std::string set = "Pictures\r\nlevels.lst\r\n";
  for (int i = 0; i < woolart::kPreviewTiles; ++i) set += "t.bmp\r\n";
  for (int i = 0; i < frontend::kSoundCount; ++i) set += "s.wav\r\n";
  WriteFile(start / "p.wbx", set);
  large.preview->ShowSet(Start("p.wbx"));
  // The pixels below mean nothing unless the tiles were drawn, so the test stops here if they were
  // not.
  ASSERT_EQ(large.preview->TilesShown(), woolart::kPreviewTiles);
  const QImage shown = large.preview->grab().toImage();
  // grab() returns device pixels, hence the ratio. The row is 330 x 30 at 1x and so 660 x 60 here.
  EXPECT_EQ(shown.size(), QSize(660, 60) * shown.devicePixelRatio());
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::red));
  // Opposite corners of the blue square. With (1, 1) and (4, 0) red on either side of it, a
  // smoothed enlargement would fail, as it blends colours at the edges.
  for (const QPoint p : {QPoint(2, 0), QPoint(3, 1)}) EXPECT_EQ(shown.pixelColor(p), QColor(Qt::blue)) << p.x();
  EXPECT_EQ(shown.pixelColor(4, 0), QColor(Qt::red));
}

// Walks Qt's focus chain itself instead of sending Tab keys. The chain is a ring through all the
// window's widgets, so those that Tab does not stop at, such as labels, have to be left out.
TEST_F(ManagerTest, TabGoesFilesDrivesDirectoriesButton) {
  auto& window = Open();
  std::vector<QString> order;
  QWidget* widget = window.files;
  // The condition is tested last because the walk starts on the very widget that ends it.
  do {
    if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget->objectName());
    widget = widget->nextInFocusChain();
  } while (widget != window.files);
  EXPECT_EQ(order, (std::vector<QString>{"files", "drives", "directories", "Button1"}));
}

// Builds the form directly, not through Open, so that its state can be looked at between
// construction and show().
TEST_F(ManagerTest, StartUpShowsTheSetInUseAndTheSetsOfTheStartDirectory) {
  WriteFile(start / "gfx.dat", "Farm by day\r\nlevels.lst\r\n");
  WriteFile(start / "night.wbx", "Farm by night\r\n");
  std::filesystem::current_path(start);
  woolart::TForm1 window(boxes, sys);

  EXPECT_EQ(window.currentdescription->text(), QStringLiteral("Farm by day"));
  EXPECT_EQ(window.StartDirectory, start.string());
  EXPECT_EQ(window.directories->Directory(), QString::fromStdString(start.string()));
  EXPECT_EQ(window.drives->Drive(), woolart::DriveOf(QString::fromStdString(start.string())));
  // The file list is first filled when the window opens, with nothing picked.
  EXPECT_EQ(window.filedescription->text(), QStringLiteral("filedescription"));
  window.show();
  // show() replaces the placeholder caption with an empty one, as no file is picked.
  EXPECT_EQ(window.filedescription->text(), QString());
  EXPECT_EQ(window.files->FileName(), QString());
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ManagerTest, StartUpWithoutGfxDatReportsItAndStillInstallsInTheStartDirectory) {
  // No error if the file is not there, so the test does not depend on whether the fixture made
  // one.
  std::filesystem::remove(start / "gfx.dat");
  WriteFile(start / "night.wbx", "Farm by night\r\nrest");
  Open();
  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox("File not found.")});
  // With no line one to show, the caption stays at its initial text, the control's own name.
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("currentdescription"));
  EXPECT_EQ(form->StartDirectory, start.string());

  Pick("night.wbx");
  ClickUseIt();
  // Installing copies the whole set, not just the line shown: "rest" has to arrive too, without a
  // line end added.
  EXPECT_EQ(testing_support::ReadFile(start / "gfx.dat"), "Farm by night\r\nrest");
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Farm by night"));
  // Still only the box from start-up; the install raised none of its own.
  EXPECT_EQ(boxes.shown.size(), 1u);
}

// Line one ends at CR LF, at a 0x1a byte or at the end of the file, whichever comes first, and is
// cut to 255 characters. Its bytes are read as code page 1252, so \xe9 shows as é.
TEST_F(ManagerTest, PickingShowsLineOneByTheTextRules) {
  struct Case {
    const char* file;
    std::string bytes;
    QString shown;
  };
  const Case cases[] = {
      {"a.wbx", "Night on the farm\r\nlevels.lst\r\n", "Night on the farm"},
      {"b.wbx", "\r\nsecond line", ""},
      {"c.wbx", std::string(300, 'x') + "\r\n", QString(255, 'x')},
      {"d.wbx", "only line, no end", "only line, no end"},
      {"e.wbx", "cut\x1a after the end mark\r\n", "cut"},
      {"f.wbx", "caf\xe9 1252\r\n", QString::fromUtf8("caf\u00e9 1252")},
  };
  // All the files are written before the window opens, as the list is filled then.
  for (const Case& c : cases) WriteFile(start / c.file, c.bytes);
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Pick(c.file);
    EXPECT_EQ(form->files->FileName(), QString::fromStdString(Start(c.file)));
    // Whole, or cut to the dialog with the whole text in its tooltip.
    const QLabel* label = form->filedescription;
    // An empty tooltip means the label holds the whole text, so either branch yields the full
    // description. For b.wbx both are empty, which is the expected "".
    EXPECT_EQ(label->toolTip().isEmpty() ? label->text() : label->toolTip(), c.shown);
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// Both description labels follow the same rule, so gfx.dat and the picked set carry the same long
// text.
TEST_F(ManagerTest, ADescriptionTooLongForTheDialogIsCutAndWholeInItsTooltip) {
  const std::string longer = "A farm by night, with every snail of the county and more sheep than anyone can count";
  WriteFile(start / "gfx.dat", longer + "\r\n");
  WriteFile(start / "long.wbx", longer + "\r\n");
  WriteFile(start / "short.wbx", "Short\r\n");
  auto& window = Open();
  Pick("long.wbx");
  for (const QLabel* label : {window.filedescription, window.currentdescription}) {
    SCOPED_TRACE(label->objectName().toStdString());
    // U+2026 is the single ellipsis character, not three dots.
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(label->toolTip(), QString::fromStdString(longer));
    // Keeps the right margin as wide as the left. The window is 379 wide, so the limit is 363, and
    // as right() is x + width - 1, a label starting at 16 may be at most 348 wide.
    EXPECT_LE(label->geometry().right(), window.width() - 16);
  }
  Pick("short.wbx");
  EXPECT_EQ(window.filedescription->text(), QStringLiteral("Short"));
  // The tooltip of the long text has to go as well, or it would describe a set no longer picked.
  EXPECT_TRUE(window.filedescription->toolTip().isEmpty());
  ClickUseIt();
  EXPECT_EQ(window.currentdescription->text(), QStringLiteral("Short"));
  EXPECT_TRUE(window.currentdescription->toolTip().isEmpty());
}

TEST_F(ManagerTest, AnUnreadablePickedFileIsReportedAndTheDescriptionKept) {
  WriteFile(start / "good.wbx", "Good set\r\n");
  WriteFile(start / "locked.wbx", "Locked set\r\n");
  Open();
  Pick("good.wbx");
  // Set only after the window is open and the good set is shown. The failure is limited to one
  // name, so other opens still work. It is injected at the open because file permissions would not
  // stop a run as root.
  sys.failOpen = EACCES;
  sys.onlyOpensOf = "locked.wbx";
  Pick("locked.wbx");
  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox("File access denied.")});
  // The failed pick neither clears the caption nor puts part of the new text in it.
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Good set"));
}

TEST_F(ManagerTest, AStartDirectoryAtTheRootGetsNoDoubledSeparator) {
  // A set elsewhere is picked and installed from a window started at "/"; the
  // new file's creation is refused, so nothing is written at the root.
  std::filesystem::create_directory(temp.path() / "sets");
  WriteFile(temp.path() / "sets" / "a.wbx", "A\r\n");
  OpenIn("/");
  EXPECT_EQ(form->StartDirectory, "/");
  form->directories->SetDirectory(QString::fromStdString((temp.path() / "sets").string()));
  // Drops whatever opening at "/" reported, so that the check below sees the install's box alone.
  boxes.shown.clear();
  sys.failCreate = EROFS;
  Pick("a.wbx");
  ClickUseIt();
  ASSERT_EQ(sys.created.size(), 1u);
  // The last slash is also the first character, so the name lies directly in the root with a
  // single separator. "//gfx.dat" would give 1.
  EXPECT_EQ(sys.created[0].rfind('/'), 0u) << sys.created[0];
  EXPECT_EQ(boxes.shown, std::vector<Box>{ErrorBox("Can't write /gfx.dat: File access denied.")});

  // A separator is added only where the directory does not already end in one, be it / or \. The
  // first row spells out std::pair so that the list has a type to which the other braced rows
  // convert.
  for (const auto& [directory, joined] : {std::pair{"/", "/gfx.dat"},
                                          {"/home/ann", "/home/ann/gfx.dat"},
                                          {"/home/ann/", "/home/ann/gfx.dat"},
                                          {"C:\\", "C:\\gfx.dat"}})
    EXPECT_EQ(woolart::FileInDirectory(directory, "gfx.dat"), joined) << directory;
}

// A description is a caption, as the game's labels have it: && shows one &,
// and a single & underlines the next character instead of showing.
TEST_F(ManagerTest, AmpersandsInDescriptionsShowAsInTheGamesLabels) {
  WriteFile(start / "gfx.dat", "R&&D\r\n");
  WriteFile(start / "a.wbx", "Fish && Chips &Co\r\n");
  Open();
  Pick("a.wbx");
  EXPECT_EQ(form->filedescription->text(), QStringLiteral("Fish && Chips &Co")) << "kept as read, to be taken over";
  // The underline may reach a pixel further; a shown & would be far wider.
  EXPECT_NEAR(form->filedescription->width(),
              form->filedescription->fontMetrics().horizontalAdvance(QStringLiteral("Fish & Chips Co")), 1);

  // The reference picture. A QLabel without a buddy draws & as it stands, so "R&D" here is what
  // "R&&D" has to look like in the form. Font, palette and geometry are copied, which leaves the
  // text as the only thing that can differ.
  QLabel plain(QStringLiteral("R&D"));
  plain.setTextFormat(Qt::PlainText);
  plain.setFont(form->currentdescription->font());
  plain.setPalette(form->currentdescription->palette());
  plain.setGeometry(form->currentdescription->geometry());
  // Both are brought to one format without alpha, so that the comparison is about colours alone.
  EXPECT_EQ(form->currentdescription->grab().toImage().convertToFormat(QImage::Format_RGB32),
            plain.grab().toImage().convertToFormat(QImage::Format_RGB32));

  ClickUseIt();
  // The doubled && has to survive the takeover. Had the picked label stored its displayed form,
  // this one would interpret the text a second time.
  EXPECT_EQ(form->currentdescription->text(), QStringLiteral("Fish && Chips &Co"));
}

}  // namespace

}  // namespace manager_testing
