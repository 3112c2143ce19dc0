/*
 * Shows which language is in use and switches to another. The scene passes a language name to the
 * click handler, which either closes the picker or loads the new texts and then the Menu scene.
 */
#include "lobby/settings/LanguageSelectionView.h"

#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/OpenSceneManager.h"
#include "platform/engine/Log.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

LanguageSelectionView::LanguageSelectionView(Component& owner) : View(owner) {
  // Each in its own script, so that it can be found from the other.
  englishBtn.SetText("English");
  hindiBtn.SetText("हिन्दी");
}

int LanguageSelectionView::LanguageNo(const std::string& language) {
  return language == Languages::ENGLISH ? 0 : language == Languages::HINDI ? 1 : -1;
}

void LanguageSelectionView::HighLightSelectedLanguageButton(int languageNo) {
  Log("[{0}] Highlighting selected language button : {1}.", "HighLightSelectedLanguageButton", languageNo);
  englishBtn.SetSelected(languageNo == 0);
  hindiBtn.SetSelected(languageNo == 1);
  // The label copies the highlighted button: 1 gives हिन्दी, 0 gives English. SettingsView keeps
  // -1 out, since that would highlight neither button.
  selectedLanguageText.SetText((hindiBtn.IsSelected() ? hindiBtn : englishBtn).Text());
}

void LanguageSelectionView::SelectLanguageBtnClick(const QString& language) {
  constexpr auto kTag = "SelectLanguageBtnClick";
  const std::string chosen = language.toStdString();
  Log("[{0}] Clicked on language change to : {1}.", kTag, chosen);
  auto& localization = LocalizationManager::Instance();
  if (!localization.IsLanguageChanged(chosen)) {
    // False hides the picker whether or not it was showing.
    SetLanguageSelectionStatus(false);
    return;
  }
  // The texts are loaded before the scene, so that the new Menu finds them in place.
  localization.LoadLocalizedText(chosen);
  Log("[{0}] Reloading Menu scene after language change.", kTag);
  OpenSceneManager::Instance().LoadScene(GameSceneConfig::MenuScene);
}

}  // namespace velmora
