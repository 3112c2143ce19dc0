#pragma once

#include <QObject>

#include <string>

#include "platform/engine/View.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Panel.h"

namespace velmora {

/// The list of languages that drops out of the settings panel. Choosing another one reloads the Menu.
class LanguageSelectionView : public View {
  Q_OBJECT

  WIDGET(Panel, picker)
  WIDGET(Button, englishBtn)
  WIDGET(Button, hindiBtn)
  WIDGET(Label, selectedLanguageText)

 public:
  explicit LanguageSelectionView(Component& owner);

  /// -1 for a language that is not offered.
  static int LanguageNo(const std::string& language);
  void HighLightSelectedLanguageButton(int languageNo);
  /// A picker that shows is hidden whatever the status, so that one button opens and closes it.
  void SetLanguageSelectionStatus(bool status) { picker.SetVisible(status && !picker.IsVisible()); }

  Q_INVOKABLE void SelectLanguageBtnClick(const QString& language);
};

}  // namespace velmora
