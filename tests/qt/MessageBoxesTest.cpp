/*
 * Opens real Qt message boxes and checks what the user would see. Show blocks until the box is
 * dismissed, so a timer is started first; it fires inside the box's own event loop, copies the
 * box's properties into a record and presses OK. The test reads that record once Show has
 * returned.
 */
#include "platform/qt/MessageBoxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "platform/qt/ErrorReport.h"

namespace {

// The defaults differ from what the tests expect, so a box that was never inspected cannot pass as
// a correct one.
struct SeenBox {
  bool seen = false;
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  QStringList buttons;
  bool modal = false;
  QWidget* parent = nullptr;
};

// Waits for the modal box to come up, notes what it shows and presses OK.
void AnswerTheBoxWith(SeenBox& seen) {
  // Repeats every 10 ms until a modal message box is active, since the box does not exist yet when
  // the timer starts.
  auto* timer = new QTimer(qApp);
  // Holds the record by reference, so the record must live until the box has been answered.
  QObject::connect(timer, &QTimer::timeout, [timer, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    timer->stop();
    // Deleted later rather than at once, because the timer is still emitting the signal that runs
    // this code.
    timer->deleteLater();
    seen.seen = true;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.format = box->textFormat();
    seen.modal = box->isModal();
    seen.parent = box->parentWidget();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
    // Comes last: the click ends the box, so everything has to be read from it before.
    box->button(QMessageBox::Ok)->click();
  });
  timer->start(10);
}

TEST(RealMessageBoxesTest, ShowsAModalBoxWithOneOkAndReturnsWhenItIsDismissed) {
  const struct {
    platform::BoxIcon icon;
    QMessageBox::Icon qtIcon;
  } cases[] = {{platform::BoxIcon::Stop, QMessageBox::Critical},
               {platform::BoxIcon::Warning, QMessageBox::Warning},
               {platform::BoxIcon::Information, QMessageBox::Information}};
  QWidget window;
  window.show();
  platform::RealMessageBoxes boxes;
  for (const auto& c : cases) {
    SeenBox seen;
    // Has to come before Show, which would otherwise wait for an OK that nobody presses.
    AnswerTheBoxWith(seen);
    boxes.Show(&window, "Error", "<b>gfx.dat</b> not found", c.icon);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_EQ(seen.text, "<b>gfx.dat</b> not found");
    EXPECT_EQ(seen.format, Qt::PlainText) << "texts from data files are not markup";
    EXPECT_EQ(seen.icon, c.qtIcon);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.parent, &window);
  }
}

TEST(RealMessageBoxesTest, TheErrorReportOnRealBoxes) {
  platform::RealMessageBoxes boxes;
  platform::ErrorReport report(boxes, "Mr Woolbix Graphics Manager");
  SeenBox seen;
  AnswerTheBoxWith(seen);
  // Takes the whole path from a thrown exception to a real box; the full stop in the expected text
  // is added on the way.
  report.Run(nullptr, [] { throw std::runtime_error("File access denied"); });
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.caption, "Mr Woolbix Graphics Manager");
  EXPECT_EQ(seen.text, "File access denied.");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

}  // namespace
