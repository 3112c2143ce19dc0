/*
 * Loads one language's labels from a JSON resource and looks them up by container and key.
 * InitLanguage loads the stored choice, and each successful load replaces all labels, stores the
 * language and emits languageChanged. A failed load changes nothing, so the labels in use stay.
 */
#include "startup/localization/LocalizationManager.h"

#include "core/config/AppPrefs.h"
#include "platform/device/Device.h"
#include "platform/engine/Text.h"

namespace velmora {
namespace {

constexpr auto kMissingKeyText = "Localized text not found";
/// Its keys are English texts, which stand as they are in a language that has no entry for them.
constexpr auto kPhrases = "PHRASES";

}  // namespace

void LocalizationManager::InitLanguage() {
  constexpr auto kTag = "LocalizationManager/InitLanguage";
  KeyValueStore& storage = Device::Instance().storage;
  // Stores the default first, so that the read below finds a language on a first run as well.
  if (!storage.HasKey(AppPrefs::user_language)) {
    Log("[{0}]  : First time localization setup to default language : {1}", kTag, Languages::DEFAULT);
    storage.SetString(AppPrefs::user_language, Languages::DEFAULT);
  }
  const std::string language = storage.GetString(AppPrefs::user_language);
  Log("[{0}]  : Local Prefs Store language : {1}", kTag, language);
  // If this fails with no language loaded yet, the default is loaded below and takes its place in
  // storage too.
  if (!language.empty()) LoadLocalizedText(language);
  // Without any labels the player could not even find the language picker.
  if (currentSelectedLanguage_.empty()) LoadLocalizedText(Languages::DEFAULT);
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
  constexpr auto kTag = "LocalizationManager/LoadLocalizedText";
  const std::string path = ":/assets/LanguageLocalization/" + fileName + ".json";
  Log("[{0}]  : 1 - Loading Localized text file from path : {1}", kTag, path);
  const auto file = ReadTextFile(path);
  if (file) {
    Log("[{0}]  : 3 - Loading Localized text file from path : {1}", kTag, path);
  } else {
    LogError("[{0}]  : Localization file not found at path : {1}", kTag, path);
  }
  // A missing file goes on as empty text and ends at the parse check below.
  const std::string text = file.value_or("");
  Log("[{0}]  : Loaded Localized text : {1}", kTag, text);

  auto data = TryFromJson<LocalizationDataModel>(text);
  if (!data) return LogError("[{0}]  : Localization text not found in file at path : {1}", kTag, path);
  // Labels, language and storage are all up to date before the signal, so a listener can look up
  // the new texts at once.
  localizationData_ = std::move(*data);
  currentSelectedLanguage_ = fileName;
  Device::Instance().storage.SetString(AppPrefs::user_language, fileName);
  Log("[{0}]  : Loaded Localized Data from path : {1}, Store Prefs Language : {2}", kTag, path, fileName);
  emit languageChanged();
}

QLocale LocalizationManager::DateLocale() const {
  // Languages other than Hindi use the application's default locale.
  return currentSelectedLanguage_ == Languages::HINDI ? QLocale(QLocale::Hindi, QLocale::India) : QLocale();
}

std::string LocalizationManager::GetLocalizedValue(const std::string& container, const std::string& key) const {
  const auto texts = localizationData_.LOCALIZEDTEXT.find(container);
  if (texts == localizationData_.LOCALIZEDTEXT.end()) return kMissingKeyText;
  const auto text = texts->second.find(key);
  return text == texts->second.end() ? kMissingKeyText : text->second;
}

QString LocalizationManager::LookUp(const QString& container, const QString& key) const {
  const std::string text = GetLocalizedValue(container.toStdString(), key.toStdString());
  // For phrases the key is itself readable: "Good luck" without an entry comes back as "Good
  // luck". In other containers a gap shows the placeholder and logs a warning.
  if (text == kMissingKeyText && container == kPhrases) return key;
  if (text == kMissingKeyText) qWarning("No label %s / %s", qPrintable(container), qPrintable(key));
  return QString::fromStdString(text);
}

bool LocalizationManager::IsLanguageChanged(const std::string& language) const {
  Log("[{0}]  : Prefs Store language : {1} == Check Language : {2}", "LocalizationManager/IsLanguageChanged",
      currentSelectedLanguage_, language);
  return language != currentSelectedLanguage_;
}

}  // namespace velmora
