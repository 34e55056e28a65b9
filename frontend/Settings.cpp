#include "frontend/Settings.h"

#include <functional>
#include <map>
#include <string>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/SafeWrite.h"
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
const QString kFullscreenScaleKey = QStringLiteral("fullscreen_scale");
const QString kFill = QStringLiteral("fill");
const QString kWholeZooms = QStringLiteral("whole");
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

// The keys of a file of ours and their values, as the game wrote them: a key
// or a value of anything but letters, digits, '.', '_' and '-' is no key of
// the game's, and is not written back.
using Keys = std::map<QString, QString>;

bool Plain(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'_' && c != u'-') return false;
  return true;
}

Keys ReadKeys(const QString& file) {
  Keys keys;
  const QSettings store(file, QSettings::IniFormat);
  if (!Readable(store)) return keys;
  for (const QString& key : store.allKeys()) {
    const QString value = store.value(key).toString();
    if (Plain(key) && Plain(value)) keys[key] = value;
  }
  return keys;
}

// The settings file's keys changed by `change`, in a folder made for it,
// written whole or not at all by the one writer of every file we make. A
// damaged file is replaced by what could be read of it, so that the next
// start finds these settings; a link to a regular file is followed and the
// file it names rewritten.
SaveResult Rewrite(const QString& file, const std::function<void(Keys&)>& change) {
  if (file.isEmpty()) return {};
  const QFileInfo info(file);
  if (!Ours(info)) return {};
  if (!QDir().mkpath(info.absolutePath())) return {};
  Keys keys = info.exists() ? ReadKeys(file) : Keys();
  change(keys);
  // As QSettings writes it, so that it reads it back.
  std::string text = "[General]\n";
  for (const auto& [key, value] : keys) text += key.toStdString() + "=" + value.toStdString() + "\n";
  platform::WriteRules rules;
  rules.refuseNonRegular = true;
  try {
    platform::WriteFileSafely(QFile::encodeName(file).toStdString(), text, rules);
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
  return {true, {}};
}

QString BoolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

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
  settings.FillScreen = store.value(kFullscreenScaleKey).toString().trimmed().toLower() != kWholeZooms;
  settings.Mute = ReadBool(store, kMuteKey).value_or(false);
  settings.AutoPause = ReadBool(store, kAutoPauseKey).value_or(true);
  settings.Speed = ReadSpeed(store).value_or(PlaySpeed::Normal);
  return settings;
}

SaveResult SaveSettings(const QString& file, const GameSettings& settings) {
  return Rewrite(file, [&settings](Keys& keys) {
    keys.clear();
    if (settings.Zoom) keys[kZoomKey] = QString::number(*settings.Zoom);
    keys[kFullscreenKey] = BoolText(settings.Fullscreen);
    keys[kFullscreenScaleKey] = settings.FillScreen ? kFill : kWholeZooms;
    keys[kMuteKey] = BoolText(settings.Mute);
    keys[kAutoPauseKey] = BoolText(settings.AutoPause);
    keys[kSpeedKey] = QString::fromLatin1(SpeedName(settings.Speed));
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
  return Rewrite(file, [&](Keys& keys) { keys[listKey] = QString::number(level); }).saved;
}

}  // namespace frontend
