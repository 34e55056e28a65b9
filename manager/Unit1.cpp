#include "manager/Unit1.h"

#include <algorithm>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

#include "manager/CaptionLabel.h"
#include "manager/InstallSet.h"
#include "manager/ListItems.h"
#include "manager/SetCheck.h"
#include "platform/ByteFile.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"
#include "platform/qt/Captions.h"
#include "platform/qt/TextConversion.h"

namespace woolart {

namespace {

// A label reaches at most to the dialog's right margin; a longer text is cut.
constexpr int kLabelRight = kUnzoomedSize.width() - 16;
constexpr int kLeft = 200;
constexpr int kTop = 99;
constexpr int kFontPixels = 13;
constexpr int kLabelHeight = 16;

// The old window font, System, was a bold sans serif; where it does not exist
// under that name, Liberation Sans stands in, as it does for Arial.
QFont WindowFont(int zoom) {
  QFont font;
  font.setFamilies({QStringLiteral("System"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixels * zoom);
  font.setBold(true);
  return font;
}

QFont ArialFont(bool bold, int zoom) {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kFontPixels * zoom);
  font.setBold(bold);
  return font;
}

void MakeTextBlack(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::ButtonText, Qt::black);
  widget->setPalette(palette);
}

// The full text a label stands for, cut or not.
QString FullText(const QLabel* label) { return label->toolTip().isEmpty() ? label->text() : label->toolTip(); }

QString Listed(const std::vector<std::string>& lines) {
  QString text;
  for (const std::string& line : lines) text += QStringLiteral("\n- ") + platform::FromDataText(line);
  return text;
}

QString SetName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return platform::FromFileName(slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace

TForm1::TForm1(platform::MessageBoxes& boxes, platform::SysCalls& sys, int zoom)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      sys_(sys),
      zoom_(std::max(zoom, 1)),
      boxes_(boxes),
      errorReport_(boxes, QString::fromLatin1(kApplicationTitle)) {
  SetUpWindow();
  SetUpControls();
  ConnectHandlers();
  errorReport_.Run(this, [this] { FormCreate(); });
}

// The handlers call back into this window; none may run while it goes.
TForm1::~TForm1() {
  files->OnChange = nullptr;
  drives->OnChange = nullptr;
  directories->OnChange = nullptr;
  directories->OnOpen = nullptr;
}

// The labels size themselves to their text from their top left corner; the
// text is a caption, whose & marks an accelerator.
void TForm1::ShowText(QLabel* label, const QString& text) const {
  const int room = kLabelRight * zoom_ - label->x();
  const int width = platform::CaptionSize(label->fontMetrics(), text).width();
  if (width <= room) {
    label->setText(text);
    label->setToolTip(QString());
    label->resize(width, kLabelHeight * zoom_);
    return;
  }
  // Too long for the dialog: cut with an ellipsis, and whole in the tooltip.
  label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, room));
  label->setToolTip(text);
  label->resize(room, kLabelHeight * zoom_);
}

QLabel* TForm1::MakeLabel(int left, int top, const QString& text, const QFont& font) {
  auto* label = new CaptionLabel(this);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setFont(font);
  label->move(left * zoom_, top * zoom_);
  ShowText(label, text);
  return label;
}

void TForm1::Place(QWidget* control, int left, int top, int width, int height) const {
  control->setGeometry(left * zoom_, top * zoom_, width * zoom_, height * zoom_);
}

void TForm1::SetUpWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  setFont(WindowFont(zoom_));
  setFixedSize(kUnzoomedSize * zoom_);
  move(kLeft, kTop);
  // Larger than at 1x, the dialog is kept on the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr && zoom_ > 1) {
    const QRect area = screen->availableGeometry();
    move(std::max(area.left(), std::min(kLeft, area.right() - width())),
         std::max(area.top(), std::min(kTop, area.bottom() - height())));
  }
  const QString icon = QStringLiteral(":/woolart/woolart.png");
  if (QFile::exists(icon)) setWindowIcon(QIcon(icon));
}

void TForm1::SetUpControls() {
  files = new FileList(this, {QStringLiteral("*.wbx")}, sys_);
  files->setObjectName(QStringLiteral("files"));
  Place(files, 16, 16, 177, 217);

  drives = new DriveList(this, MountedDrives(), DriveOf(QDir::currentPath()));
  drives->setObjectName(QStringLiteral("drives"));
  Place(drives, 208, 16, 161, 22);

  directories = new DirectoryList(this, sys_);
  directories->setObjectName(QStringLiteral("directories"));
  Place(directories, 208, 48, 161, 217);

  Label1 = MakeLabel(16, 320, QStringLiteral("Current graphics set:"), ArialFont(false, zoom_));
  Label1->setObjectName(QStringLiteral("Label1"));
  currentdescription = MakeLabel(16, 344, QStringLiteral("currentdescription"), ArialFont(true, zoom_));
  currentdescription->setObjectName(QStringLiteral("currentdescription"));
  filedescription = MakeLabel(16, 272, QStringLiteral("filedescription"), font());
  filedescription->setObjectName(QStringLiteral("filedescription"));
  MakeTextBlack(Label1);
  MakeTextBlack(currentdescription);

  Button1 = new QPushButton(QStringLiteral("&Use it"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Place(Button1, 16, 240, 177, 25);
  Button1->setFont(ArialFont(false, zoom_));
  // Enter presses the button that has the focus, as Space does, and as it
  // did on the old platform.
  Button1->setAutoDefault(true);
  MakeTextBlack(Button1);

  preview = new SetPreview(this, zoom_);
  preview->setObjectName(QStringLiteral("preview"));
  preview->move(16 * zoom_, kPreviewTop * zoom_);
  for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(files), static_cast<QAbstractItemView*>(directories)})
    ZoomRows(*list, zoom_);

  setTabOrder(files, drives);
  setTabOrder(drives, directories);
  setTabOrder(directories, Button1);
}

void TForm1::ConnectHandlers() {
  files->OnChange = Guarded([this] { filesChange(); });
  drives->OnChange = Guarded([this] { drivesChange(); });
  directories->OnChange = Guarded([this] { directoriesChange(); });
  directories->OnOpen = [this](const std::string& directory) {
    errorReport_.Run(this, [&] { directories->SetDirectoryPath(directory); });
  };
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  files->InUse = [this](const std::string& path) { return IsSetInUse(path); };
}

// StartDirectory is taken before gfx.dat is read, so that a missing or
// unreadable gfx.dat still leaves "&Use it" a place to write one.
void TForm1::FormCreate() {
  // The bytes themselves: a folder whose name is no UTF-8 would not survive a round trip through a text.
  StartDirectory = platform::CurrentDirectory();
  if (StartDirectory.empty()) StartDirectory = directories->DirectoryPath();
  ReadCurrentDescription();
}

void TForm1::drivesChange() {
  directories->SetDrive(drives->Drive());
  files->SetDirectoryPath(directories->DirectoryPath());
}

void TForm1::directoriesChange() { files->SetDirectoryPath(directories->DirectoryPath()); }

void TForm1::filesChange() { ShowPickedDescription(); }

void TForm1::Button1Click() { InstallPickedSet(); }

// As the game finds it: a folder from the old platform holds GFX.DAT.
std::string TForm1::GfxDatFile() const {
  return platform::ResolveFileName(FileInDirectory(StartDirectory, kGfxDat), sys_);
}

void TForm1::ReadCurrentDescription() {
  ShowText(currentdescription, platform::FromDataText(platform::ReadFirstLine(GfxDatFile(), sys_)));
}

void TForm1::ShowPickedDescription() {
  const std::string& picked = files->PickedPath();
  if (!platform::EntryExists(picked, sys_)) {
    ShowText(filedescription, QString());
    preview->ShowSet({});
    return;
  }
  ShowText(filedescription, platform::FromDataText(platform::ReadFirstLine(picked, sys_)));
  preview->ShowSet(picked);
}

void TForm1::RefreshFiles() { files->Refresh(); }

// Another program may have added or removed sets, or installed one, while the window was in the background.
void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) errorReport_.Run(this, [this] { RefreshFiles(); });
}

// F5, from whichever control has the focus, as in a file manager.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_F5 || event->modifiers() != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  errorReport_.Run(this, [this] { RefreshFiles(); });
}

bool TForm1::IsSetInUse(const std::string& path) const {
  try {
    return platform::ReadWholeFile(path, sys_) == platform::ReadWholeFile(GfxDatFile(), sys_);
  } catch (const std::exception&) {
    return false;  // a set that cannot be read is in use nowhere
  }
}

bool TForm1::MayInstall(const std::string& picked) {
  const SetFindings findings = CheckSetFile(picked);
  const QString caption = QString::fromLatin1(kApplicationTitle);
  if (!findings.faults.empty()) {
    QString text = QStringLiteral("The game would not play %1 as it should:").arg(SetName(picked)) +
                   Listed(findings.faults);
    if (!findings.warnings.empty()) text += QStringLiteral("\n\nAnd besides:") + Listed(findings.warnings);
    text += QStringLiteral("\n\nInstall it all the same?");
    return boxes_.Ask(this, caption, text, QStringLiteral("Install &anyway"), platform::BoxIcon::Warning);
  }
  if (!findings.warnings.empty())
    boxes_.Show(this, caption,
                QStringLiteral("%1 is installed; the game takes it, but look at:").arg(SetName(picked)) +
                    Listed(findings.warnings),
                platform::BoxIcon::Information);
  return true;
}

// The description shown is taken over as it stands, not read back from the
// new gfx.dat. The set goes over the gfx.dat found, under its own name, so
// that no second one is made beside it.
void TForm1::InstallPickedSet() {
  const std::string picked = files->PickedPath();
  if (!platform::EntryExists(picked, sys_)) return;
  if (!MayInstall(picked)) return;
  InstallSetFile(picked, GfxDatFile(), sys_);
  ShowText(currentdescription, FullText(filedescription));
  files->Refresh();
}

}  // namespace woolart
