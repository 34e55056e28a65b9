#include "frontend/Settings.h"

#include <functional>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/UserFolders.h"

#include "frontend/logic/LevelList.h"

namespace frontend {

namespace {

// Far more than the three lines the game writes: a bigger file is not ours.
constexpr qint64 kMostSettingsBytes = 64 * 1024;
// A level list names at most a hundred levels.
constexpr qint64 kMostListBytes = 1024 * 1024;

const QString kZoomKey = QStringLiteral("zoom");
const QString kFullscreenKey = QStringLiteral("fullscreen");
const QString kMuteKey = QStringLiteral("mute");
const QString kAutoPauseKey = QStringLiteral("autopause");
const QString kSpeedKey = QStringLiteral("speed");

// QVariant calls any text but "0" and "false" true; a damaged value should
// not turn the sound off.
std::optional<bool> ReadBool(const QSettings& store, const QString& key) {
  const QString text = store.value(key).toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return std::nullopt;
}

std::optional<PlaySpeed> ReadSpeed(const QSettings& store) {
  const QString text = store.value(kSpeedKey).toString().trimmed().toLower();
  for (const PlaySpeed speed : kPlaySpeeds)
    if (text == QLatin1String(SpeedName(speed))) return speed;
  return std::nullopt;
}

std::optional<int> ReadZoom(const QSettings& store) {
  bool ok = false;
  const int zoom = store.value(kZoomKey).toString().trimmed().toInt(&ok);
  if (!ok || zoom < kSmallestZoom || zoom > kLargestZoom) return std::nullopt;
  return zoom;
}

// QSettings reads the file, and learns whether it could, only when asked for
// every key.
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

// The settings file's keys changed by `change`, in a folder made for it. A
// link to a regular file is followed and the file it names rewritten.
bool Rewrite(const QString& file, const std::function<void(QSettings&)>& change) {
  if (file.isEmpty()) return false;
  const QFileInfo info(file);
  if (!Ours(info)) return false;
  if (!QDir().mkpath(info.absolutePath())) return false;
  // QSettings will not write over a file it could not parse: a damaged file
  // goes, so that the next start finds these settings.
  if (!Readable(QSettings(file, QSettings::IniFormat)) && !QFile::remove(file)) return false;
  QSettings store(file, QSettings::IniFormat);
  change(store);
  store.sync();
  return store.status() == QSettings::NoError;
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
  settings.AutoPause = ReadBool(store, kAutoPauseKey).value_or(true);
  settings.Speed = ReadSpeed(store).value_or(PlaySpeed::Normal);
  return settings;
}

bool SaveSettings(const QString& file, const GameSettings& settings) {
  return Rewrite(file, [&settings](QSettings& store) {
    store.clear();
    if (settings.Zoom) store.setValue(kZoomKey, *settings.Zoom);
    store.setValue(kFullscreenKey, settings.Fullscreen);
    store.setValue(kMuteKey, settings.Mute);
    store.setValue(kAutoPauseKey, settings.AutoPause);
    store.setValue(kSpeedKey, QString::fromLatin1(SpeedName(settings.Speed)));
  });
}

QString ProgressFilePath(const QString& settingsFile) {
  if (settingsFile.isEmpty()) return {};
  return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/progress.conf");
}

QString LevelListKey(const QString& levelListFile) {
  QFile list(levelListFile);
  const QFileInfo info(levelListFile);
  if (!info.isFile() || info.size() > kMostListBytes || !list.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(info.fileName().toUtf8());
  hash.addData(QByteArrayView("\0", 1));
  hash.addData(list.read(kMostListBytes));
  return QStringLiteral("list-") + QString::fromLatin1(hash.result().toHex());
}

std::optional<int> LoadProgress(const QString& file, const QString& listKey, int levelCount) {
  const QFileInfo info(file);
  if (file.isEmpty() || listKey.isEmpty() || !info.exists() || !Ours(info)) return std::nullopt;
  const QSettings store(file, QSettings::IniFormat);
  if (!Readable(store)) return std::nullopt;
  bool ok = false;
  const int level = store.value(listKey).toString().trimmed().toInt(&ok);
  if (!ok || level < 1 || level > levelCount) return std::nullopt;
  return level;
}

bool SaveProgress(const QString& file, const QString& listKey, int level) {
  if (listKey.isEmpty()) return false;
  if (LoadProgress(file, listKey, kMaxLevels).value_or(0) >= level) return true;
  return Rewrite(file, [&](QSettings& store) { store.setValue(listKey, level); });
}

}  // namespace frontend
