/*
 * Keeps a map of strings in memory and mirrors it to one JSON file. The file is read once, in the
 * constructor; after that lookups use the map alone, and each real change rewrites the whole file.
 */
#include "platform/device/desktop/FileStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include "platform/engine/Record.h"
#include "platform/engine/Text.h"

namespace velmora {

// Trouble goes to qWarning, which the player sees also while logging is off.
FileStore::FileStore(const std::string& path) : path_(QString::fromStdString(path)) {
  const auto text = ReadTextFile(path);
  if (!text) return;
  if (auto values = TryFromJson<decltype(values_)>(*text)) {
    values_ = std::move(*values);
    return;
  }
  qWarning("%s is damaged; starting without it.", path.c_str());
  const QString aside = path_ + ".damaged";
  // `QFile::rename` does not overwrite, so an older set-aside copy has to go first.
  QFile::remove(aside);
  QFile::rename(path_, aside);
}

std::optional<std::string> FileStore::Find(const std::string& key) const {
  const auto entry = values_.find(key);
  return entry != values_.end() ? std::optional(entry->second) : std::nullopt;
}

void FileStore::SetString(const std::string& key, const std::string& value) {
  // An absent key equals no value, so even an empty string is stored under a new key.
  if (Find(key) == value) return;
  values_[key] = value;
  Save();
}

void FileStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) Save();
}

void FileStore::Save() {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile file(path_);
  // The text goes to a temporary file, with its permissions narrowed before anything is written.
  // Only `commit` replaces the old file, so a failure at any step leaves that one whole.
  const bool saved = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                     file.write(QByteArray::fromStdString(ToJson(values_))) >= 0 && file.commit();
  // `warned_` is set only when a save fails, and keeps later failures quiet.
  if (saved || std::exchange(warned_, true)) return;
  qWarning("Cannot write %s (%s); changes last only until the game is closed.", qUtf8Printable(path_),
           qUtf8Printable(file.errorString()));
}

std::string StableId(KeyValueStore& store, const std::string& key) {
  if (store.GetString(key).empty()) {
    store.SetString(key, QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
  }
  return store.GetString(key);
}

}  // namespace velmora
