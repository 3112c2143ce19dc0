#pragma once

#include <QLocale>
#include <QObject>

#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Record.h"
#include "platform/engine/Singleton.h"

namespace velmora {

/// The languages, by the names of their files.
namespace Languages {
inline const std::string ENGLISH = "english";
inline const std::string HINDI = "hindi";
inline const std::string DEFAULT = ENGLISH;
}  // namespace Languages

/// A language file: container, then key, then text.
struct LocalizationDataModel {
  std::map<std::string, std::map<std::string, std::string>> LOCALIZEDTEXT;
  FIELDS(LOCALIZEDTEXT)
};

/// Holds the labels of the player's language. QML reaches it through `Words`.
class LocalizationManager : public Component, public Singleton<LocalizationManager> {
  Q_OBJECT
  Q_PROPERTY(QString language READ QmlLanguage NOTIFY languageChanged)

 public:
  explicit LocalizationManager(Component& owner) : Component(owner) {}

  std::string GetLocalizedValue(const std::string& container, const std::string& key) const;
  Q_INVOKABLE QString LookUp(const QString& container, const QString& key) const;

  /// Switches to the language and remembers it. A missing or unreadable file changes nothing.
  void LoadLocalizedText(const std::string& fileName);
  bool IsLanguageChanged(const std::string& language) const;
  const std::string& CurrentSelectedLanguage() const { return currentSelectedLanguage_; }
  /// Writes dates and month names: the device's own, unless the player reads Hindi.
  QLocale DateLocale() const;

 signals:
  void languageChanged();

 private:
  void Awake() override { InitLanguage(); }
  void InitLanguage();
  QString QmlLanguage() const { return QString::fromStdString(currentSelectedLanguage_); }

  LocalizationDataModel localizationData_;
  std::string currentSelectedLanguage_;
};

/// Short for the manager's `GetLocalizedValue`.
inline std::string Localized(const std::string& container, const std::string& key) {
  return LocalizationManager::Instance().GetLocalizedValue(container, key);
}

/// The same for a text that has a place "{0}" for `value`.
inline std::string Localized(const std::string& container, const std::string& key, const std::string& value) {
  std::string text = Localized(container, key);
  if (const size_t place = text.find("{0}"); place != std::string::npos) text.replace(place, 3, value);
  return text;
}

}  // namespace velmora
