/*
 * Uses one control of the screen by chance. Act draws for each control against its urge, shuffles
 * those that won and uses the first that can be reached; UrgeFor weighs a control by game, temper
 * and name, and Use taps, drags or types. One seeded generator serves all draws, so an added or
 * dropped draw changes the rest of a run.
 */
#include "tools/simulation/RandomPlayer.h"

#include <array>
#include <map>
#include <set>

#include "platform/engine/Text.h"
#include "tools/driver/Screen.h"

namespace velmora {
namespace {

/// In the order of `Game`.
constexpr std::array kTiles{"teenPattiBtn", "variationBtn", "pokerBtn", "pokerPattiBtn", "battleBtn"};

/// By control, in thousandths for each look at the screen.
using Urges = std::map<std::string_view, int>;

constexpr Duration kMoment = 100ms;
// At 700 in a thousand, two looks suffice with a chance of 91 percent, if nothing else tempts.
constexpr int kEager = 700;
// About eight looks on average, so what pops up stays for a while before it is closed.
constexpr int kToDismiss = 120;

// clang-format off
const Urges kToPlay{
    // Getting to a seat, and back to it.
    {"collectBonusBtn", kEager}, {"joinBtn", kEager}, {"createBtn", kEager}, {"OnJoinBattleClick", kEager},
    {"BuyIn", kEager}, {"RetryToConnect", 300}, {"DoReconnect", 300}, {"RejectInvitation", kToDismiss},
    // The card tables.
    {"seeCardsBtn", 60}, {"chaalBtn", 300}, {"checkBtn", 400}, {"callBtn", 300}, {"foldBtn", 60}, {"allInBtn", 15},
    {"raiseBtn", 130}, {"OnRaiseCheckpointsClick", 40}, {"increaseBetBtn", 100},
    {"decreaseBetBtn", 50}, {"sideShowBtn", 300}, {"sideShowCancelBtn", 60}, {"sideShowAcceptBtn", 200},
    {"sideShowRejectBtn", 80}, {"muflisBtn", 80}, {"ak47Btn", 80}, {"jokerBtn", 80}, {"rJokerBtn", 80},
    // The battle.
    {"myCards", 100}, {"turnCards", 200}, {"goBtn", 400}, {"OnSortClick", 20}};

// Counts only for a restless player, on top of the urges above.
const Urges kToRoam{
    {"GoToMenuDirect", 80}, {"addCoinsBuyInBtn", 3}, {"addChipsPlayBtn", 200}, {"IncreaseBuyIn", 100},
    {"DecreaseBuyIn", 100}, {"autoBuyInToggle", 100}, {"raiseSlider", 100}, {"autoCheckFoldToggle", 5},
    {"autoCheckToggle", 8}, {"autoCallAnyToggle", 8}, {"tipButton", 5}, {"OnTableInfoClick", 1},
    {"OnOptionsBtnClick", 4}, {"standupBtn", 120}, {"optionSwitchTableBtn", 120}, {"exitToLobby", 80},
    {"OnExitTableClick", 400}, {"OnExitClick", 1}, {"OnLeaveGameClick", 200}, {"OnHowToPlayClick", 3},
    {"ShowChatPanel", 4}, {"SendQuickMessage", 20}, {"SendEmoji", 10}, {"chatMessageInputField", 100},
    {"OnGiftButtonClicked", 1}, {"SetItemButton", 100}, {"toggleButton", 50}, {"sendGiftButton", 300},
    {"highLowBtn", 2}, {"lowBtn", 150}, {"highBtn", 150}, {"increaseBet", 150},
    {"slotGameBtn", 2}, {"leverSlider", 300}};
// clang-format on

/// The lists begin with the lowest stakes, which a wallet survives longest.
const std::set<std::string_view> kFirstOnly{"joinBtn", "createBtn"};

// Only `close` is matched in any case: `infoCloseBtn` and `tipOkBtn` dismiss, `okBtn` does not.
// `sideShowRejectBtn` does not match either and keeps its own urge.
bool Dismisses(const std::string& name) {
  return ToLower(name).find("close") != std::string::npos || name.ends_with("OkBtn") || name.starts_with("OnBack") ||
         name == "rejectBtn";
}

// A name that is not listed gives 0, so the control is left alone.
int UrgeIn(const Urges& urges, const std::string& name) {
  const auto found = urges.find(name);
  return found == urges.end() ? 0 : found->second;
}

}  // namespace

std::string RandomPlayer::Act() {
  const Screen screen(driver_.Window());
  std::vector<QQuickItem*> tempting;
  std::set<std::string> met;
  for (QQuickItem* control : screen.Controls()) {
    const std::string name = Screen::NameOf(*control);
    // The first of a name counts even if it then loses its draw; no later one takes its place in
    // this look.
    if (kFirstOnly.contains(name) && !met.insert(name).second) continue;
    // A control without an urge costs no draw, so it does not shift the random sequence.
    if (const int urge = UrgeFor(name, *control); urge > 0 && random_.Below(1000) < urge) tempting.push_back(control);
  }
  // Without this, controls early in the screen's list would be favoured.
  random_.Shuffle(tempting);
  for (QQuickItem* control : tempting) {
    if (!screen.IsReachable(*control, Screen::MiddleOf(*control))) continue;
    const std::string name = Screen::NameOf(*control);
    Use(name, *control);
    return name;
  }
  return {};
}

int RandomPlayer::UrgeFor(const std::string& name, const QQuickItem& control) const {
  const bool roams = temper_ == Temper::Restless;
  // The tile is found by the enum's value, so a new game needs its tile at the same position. The
  // tiles of other games have no urge.
  if (name == kTiles.at(static_cast<size_t>(game_))) return kEager;
  if (name == "ClickOnSeat") {
    // One control takes a free seat, picks the partner of a side show, and opens a profile.
    if (control.property("caption") == "SIT") return kEager;
    // Outside a side show `roams` counts as 1 or 0: a restless player taps a taken seat once in a
    // thousand looks, a steady one never.
    return driver_.CanTap("sideShowCancelBtn") ? 200 : roams;
  }
  if (Dismisses(name)) return kToDismiss;
  return UrgeIn(kToPlay, name) + (roams ? UrgeIn(kToRoam, name) : 0);
}

void RandomPlayer::Use(const std::string& name, QQuickItem& control) {
  try {
    // The lever is pulled all the way; other sliders go to a whole percent, so a draw of 37 means
    // 0.37.
    if (name.ends_with("Slider"))
      return driver_.Drag(name, name == "leverSlider" ? 1 : random_.Below(101) / 100.0, kMoment);
    // Tapped by position, since several controls can bear the same name.
    driver_.TapAt(Screen::MiddleOf(control));
    if (name == "chatMessageInputField") {
      driver_.Type("Good hand <b>&", kMoment);
      driver_.Key("enter");
    }
  } catch (const DriveError&) {
    // It went away under the finger, as things do at a live table.
  }
}

}  // namespace velmora
