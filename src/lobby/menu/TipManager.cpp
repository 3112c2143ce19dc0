/*
 * Picks a random line for the loading overlay from the bundled JSON resource that belongs to the
 * selected language.
 */
#include "lobby/menu/TipManager.h"

#include "core/navigation/LoadingManager.h"
#include "platform/engine/Chance.h"
#include "platform/engine/Record.h"
#include "platform/engine/Text.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora::TipManager {
namespace {

struct TipModel {
  std::vector<std::string> poker_tips;
  std::vector<std::string> teenpatti_tips;
  FIELDS(poker_tips, teenpatti_tips)
};

TipModel Read(const std::string& resource) {
  return FromJson<TipModel>(ReadTextFile(":/assets/text/" + resource + ".json").value());
}

const TipModel& Tips() {
  // Each language has its own static, read on first use and then kept, so a change of language
  // needs no reload. If a read throws, the static stays uninitialised and the next call tries
  // again.
  if (LocalizationManager::Instance().CurrentSelectedLanguage() == Languages::HINDI) {
    static const TipModel inHindi = Read("gametips_hindi");
    return inHindi;
  }
  static const TipModel tipModel = Read("gametips");
  return tipModel;
}

void SetRandomTip(const std::vector<std::string>& tips) {
  // An empty list has no valid index, so it must be caught before tips[index].
  if (tips.empty()) throw std::runtime_error("There are no tips for this game.");
  const int index = RandomBelow(static_cast<int>(tips.size()));
  LoadingManager::Instance().SetLoadingText(Localized("MENU", "TIP", tips[index]));
}

}  // namespace

void SetRandomPokerTip() { SetRandomTip(Tips().poker_tips); }

void SetRandomTeenpattiTip() { SetRandomTip(Tips().teenpatti_tips); }

}  // namespace velmora::TipManager
