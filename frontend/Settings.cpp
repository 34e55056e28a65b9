#include "frontend/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/SafeWrite.h"
#include "platform/UserFolders.h"

namespace frontend {

namespace {

// Far more than the three lines the game writes: a bigger file is not ours.
constexpr qint64 kMostSettingsBytes = 64 * 1024;

const QString kZoomKey = QStringLiteral("zoom");
const QString kFullscreenKey = QStringLiteral("fullscreen");
const QString kMuteKey = QStringLiteral("mute");

// QVariant calls any text but "0" and "false" true; a damaged value should
// not turn the sound off.
std::optional<bool> ReadBool(const QSettings& store, const QString& key) {
  const QString text = store.value(key).toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return std::nullopt;
}

std::optional<int> ReadZoom(const QSettings& store) {
  bool ok = false;
  const int zoom = store.value(kZoomKey).toString().trimmed().toInt(&ok);
  if (!ok || zoom < kSmallestZoom || zoom > kLargestZoom) return std::nullopt;
  return zoom;
}

// QSettings reads the file, and learns whether it could, only when asked for
// every key. It writes none: the one writer of every file we make does.
bool Readable(const QSettings& store) {
  static_cast<void>(store.allKeys());
  return store.status() == QSettings::NoError;
}

// What is not ours is neither read nor written: a file too big to be one the
// game wrote is someone else's, and a FIFO or a device would never end.
// Nothing there yet is ours to make.
bool Ours(const QFileInfo& info) {
  if (!info.exists()) return true;
  return info.isFile() && info.size() <= kMostSettingsBytes;
}

}  // namespace

QString SettingsFilePath(const platform::Environment& env) {
  const std::string folder = platform::ConfigHome(env);
  if (folder.empty()) return {};
  return QFile::decodeName(QByteArray::fromStdString(folder)) + QStringLiteral("/woolbix/woolbix.conf");
}

GameSettings LoadSettings(const QString& file) {
  GameSettings settings;
  const QFileInfo info(file);
  if (file.isEmpty() || !info.exists() || !Ours(info)) return settings;
  const QSettings store(file, QSettings::IniFormat);
  if (!Readable(store)) return settings;
  settings.Zoom = ReadZoom(store);
  settings.Fullscreen = ReadBool(store, kFullscreenKey).value_or(false);
  settings.Mute = ReadBool(store, kMuteKey).value_or(false);
  return settings;
}

SaveResult SaveSettings(const QString& file, const GameSettings& settings) {
  if (file.isEmpty()) return {};
  const QFileInfo info(file);
  // A link to a regular file is followed and the file it names rewritten.
  if (!Ours(info)) return {};
  if (!QDir().mkpath(info.absolutePath())) return {};
  // As QSettings writes it, so that LoadSettings reads it back. A damaged
  // file is replaced whole, so that the next start finds these settings.
  std::string text = "[General]\n";
  text += "fullscreen=" + std::string(settings.Fullscreen ? "true" : "false") + "\n";
  text += "mute=" + std::string(settings.Mute ? "true" : "false") + "\n";
  if (settings.Zoom) text += "zoom=" + std::to_string(*settings.Zoom) + "\n";
  platform::WriteRules rules;
  rules.refuseNonRegular = true;
  try {
    platform::WriteFileSafely(QFile::encodeName(file).toStdString(), text, rules);
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
  return {true, {}};
}

}  // namespace frontend
