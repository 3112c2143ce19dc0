#include "lobby/menu/TipManager.h"

#include "core/navigation/LoadingManager.h"
#include "platform/engine/Chance.h"
#include "platform/engine/Record.h"
#include "platform/engine/Text.h"

namespace velmora::TipManager {
namespace {

struct TipModel {
  std::vector<std::string> poker_tips;
  std::vector<std::string> teenpatti_tips;
  FIELDS(poker_tips, teenpatti_tips)
};

const TipModel& Tips() {
  static const auto tipModel = FromJson<TipModel>(ReadTextFile(":/assets/text/gametips.json").value());
  return tipModel;
}

void SetRandomTip(const std::vector<std::string>& tips) {
  if (tips.empty()) throw std::runtime_error("There are no tips for this game.");
  const int index = RandomBelow(static_cast<int>(tips.size()));
  LoadingManager::Instance().SetLoadingText("Tip: " + tips[index]);
}

}  // namespace

void SetRandomPokerTip() { SetRandomTip(Tips().poker_tips); }

void SetRandomTeenpattiTip() { SetRandomTip(Tips().teenpatti_tips); }

}  // namespace velmora::TipManager
