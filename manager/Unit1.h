// The manager's one window: browse for a graphics set, see its description
// beside the one in use, and install it as gfx.dat in the start directory.
#pragma once

#include <string>

#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QWidget>

#include "manager/DirectoryList.h"
#include "manager/DriveList.h"
#include "manager/FileList.h"
#include "manager/SetPreview.h"
#include "platform/SysCalls.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/MessageBoxes.h"

namespace woolart {

inline constexpr char kApplicationTitle[] = "Mr Woolbix Graphics Manager";

// The dialog at 1x. The old one was 407 high; the preview's row is added below it.
inline constexpr int kPreviewTop = 376;
inline constexpr QSize kUnzoomedSize(379, kPreviewTop + kPreviewTilePixels + 16);

class TForm1 final : public QWidget {
 public:
  // Creating the window runs FormCreate. The boxes and the system calls are
  // the seams that tests answer and break. Every place, font and picture is
  // `zoom` times its size at 1x.
  explicit TForm1(platform::MessageBoxes& boxes, platform::SysCalls& sys = platform::RealSysCalls(), int zoom = 1);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The controls, owned by the window, in the order the window declares them.
  FileList* files;
  DriveList* drives;
  DirectoryList* directories;
  QLabel* Label1;
  QLabel* currentdescription;
  QLabel* filedescription;
  QPushButton* Button1;
  // Below the old controls: the picked set's tiles.
  SetPreview* preview;

  // Where gfx.dat is written: the directory current at start-up, for the
  // whole run, whatever the lists browse.
  std::string StartDirectory;

  void FormCreate();
  void drivesChange();
  void directoriesChange();
  void filesChange();
  void Button1Click();

  // gfx.dat in StartDirectory, whatever the case of its name.
  std::string GfxDatFile() const;
  void ReadCurrentDescription();
  void ShowPickedDescription();
  void InstallPickedSet();
  // The file list read again, as when the window regains the focus or F5 is pressed.
  void RefreshFiles();
  int Zoom() const { return zoom_; }

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetUpWindow();
  void SetUpControls();
  void ConnectHandlers();
  bool IsSetInUse(const std::string& path) const;
  // Asks before a set with faults is installed; tells its warnings.
  bool MayInstall(const std::string& picked);
  // Calls a handler the way the event loop does: an error that escapes it is
  // reported and the handler abandoned.
  template <typename Handler>
  auto Guarded(Handler handler) {
    return [this, handler](auto&&...) { errorReport_.Run(this, [&] { handler(); }); };
  }

  // A label's text, cut to the dialog's right margin.
  void ShowText(QLabel* label, const QString& text) const;
  QLabel* MakeLabel(int left, int top, const QString& text, const QFont& font);
  void Place(QWidget* control, int left, int top, int width, int height) const;

  platform::SysCalls& sys_;
  int zoom_;
  platform::MessageBoxes& boxes_;
  platform::ErrorReport errorReport_;
};

// The file name of the set in use.
inline constexpr char kGfxDat[] = "gfx.dat";

}  // namespace woolart
