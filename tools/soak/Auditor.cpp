/*
 * Compares the client with the house once each time the client comes to rest. House frames, match
 * messages and scene loads push the moment of rest back through Unsettle; Audit is polled and then
 * checks the Menu or the match. The house's view of a match is a snapshot intercepted on the wire,
 * which raises no OnHouseSent and so does not unsettle the auditor.
 */
#include "tools/soak/Auditor.h"

#include "app/scenes/GameScene.h"
#include "app/scenes/MenuScene.h"
#include "app/scenes/TpBattleScene.h"
#include "common/Opcodes.h"
#include "core/navigation/GameSceneConfig.h"
#include "core/navigation/LoadingManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"
#include "house/tables/RoomMatch.h"
#include "tools/soak/BattleAudit.h"
#include "tools/soak/TableAudit.h"

namespace velmora {
namespace {

/// A panel slides, or a request is answered.
constexpr Duration kMoment = 600ms;
constexpr Duration kSceneStart = 2s;

/// How long the client may take to show a message in full.
Duration TimeToShow(const link::MatchState& message) {
  // Counted from the arrival of the message at the client.
  switch (message.opcode) {
    case ClientMatchOpcodes::RoundOver: return 3600ms;
    case ClientMatchOpcodes::SideShowResult: return 4200ms;
    // A battle's result is shown for 4.5 s, and then the Menu loads.
    case ClientMatchOpcodes::GameOver: return 4700ms;
    case ClientMatchOpcodes::GamePlay:
    case ClientMatchOpcodes::TableJoin: return 4500ms;
    default: return kMoment;
  }
}

}  // namespace

Auditor::Auditor(SimulatedGame& game) : game_(game) {
  // Heard when the frame sets out, 45 ms before it arrives, so no audit falls in between. A
  // RoundOver sent at 10 s holds audits off until 10.6 s, and its arrival at 10.045 s extends that
  // to 13.645 s.
  subscriptions_.push_back(game.wire.OnHouseSent.Subscribe([this](const std::string& frame) {
    if (frame.find(link::MatchState::kEvent) != std::string::npos) Unsettle(kMoment);
  }));
  subscriptions_.push_back(HalvexSessionManager::Instance()._Socket().OnMatchState.Subscribe(
      [this](const link::MatchState& message) { Unsettle(TimeToShow(message)); }));
  subscriptions_.push_back(
      Engine::Instance().Scenes().OnSceneLoaded.Subscribe([this](const std::string&) { Unsettle(kSceneStart); }));
  Unsettle(kSceneStart);
}

void Auditor::Unsettle(Duration duration) {
  // The moment of rest never moves forward: with 13.6 s set, a message at 11 s that needs 600 ms
  // changes nothing.
  restsAt_ = std::max(restsAt_, game_.time.clock.Elapsed() + duration);
  isDue_ = true;
}

std::optional<Differences> Auditor::Audit() {
  // Renewed by each call that finds the client offline or covered, so the audit comes no sooner
  // than 600 ms after the last such call.
  if (!HalvexSessionManager::Instance().IsConnectedToServer || LoadingManager::Instance().overlay.IsVisible()) {
    Unsettle(kMoment);
  }
  // Nothing means that no audit took place, whereas an empty set of differences means that all
  // agreed.
  if (!isDue_ || game_.time.clock.Elapsed() < restsAt_) return std::nullopt;
  isDue_ = false;

  Differences differences;
  if (Engine::Instance().Scenes().ActiveSceneName() == GameSceneConfig::MenuScene) {
    AuditMenu(differences);
  } else {
    AuditMatch(differences);
  }
  return differences;
}

void Auditor::AuditMenu(Differences& differences) const {
  const MenuView& menu = dynamic_cast<MenuScene&>(*Engine::Instance().Scenes().ActiveScene()).menuView;
  const house::Account account = game_.Account();
  // Checks the number the client holds; the next line checks the text drawn from it.
  differences.Compare("wallet", CustomGameManager::Instance().CurrentChips(), account.chips);
  differences.CompareChips("chips in the Menu", menu.coins, account.chips);
  differences.Compare("table", std::string(), account.lastMatchId);
  differences.Compare("disconnected", menu.retryConnectionPopup.IsVisible(), false);
}

void Auditor::AuditMatch(Differences& differences) {
  const house::Account account = game_.Account();
  const std::string& matchId = CustomGameManager::Instance().currentMatchId;
  differences.Compare("table", matchId, account.lastMatchId);
  // An unknown match and one that is no RoomMatch both give null here.
  auto* match = dynamic_cast<house::RoomMatch*>(game_.house.matches.Find(matchId));
  // Without a seat there is no snapshot worth comparing, so the audit ends with this one finding.
  if (!match || !match->Holds(account.id)) return differences.Add("the house does not have the player at this table");
  if (match->IsDropped(account.id)) return differences.Add("the house still waits for the player to come back");

  Component* scene = Engine::Instance().Scenes().ActiveScene();
  if (auto* battle = dynamic_cast<TpBattleScene*>(scene)) {
    // A battle shows no wallet, and is not told of the pots that are paid into it. The Menu after it is.
    differences.Compare("disconnected", battle->tableController.popupView.ServerDisconnectPopup.IsVisible(), false);
    return AuditBattle(*battle, FromJson<Battle::TableJoinData>(SnapshotOf(*match)), differences);
  }
  // A scene that is neither a battle nor a card table makes this cast throw.
  auto& table = dynamic_cast<GameScene&>(*scene);
  differences.Compare("wallet", CustomGameManager::Instance().CurrentChips(), account.chips);
  differences.Compare("disconnected", table.tableController.popupView.ServerDisconnectPopup.IsVisible(), false);
  AuditTable(table, FromJson<TableJoinData>(SnapshotOf(*match)), differences);
}

std::string Auditor::SnapshotOf(house::Match& match) {
  const std::string& userId = CustomGameManager::Instance().UserId();
  // Put to the match directly, without the socket, so the answer is there when `ask` returns and
  // no time passes.
  const auto frames = game_.wire.Intercept([&] { match.OnMessage(userId, ServerMatchOpcodes::FetchGameState, {}); });
  // `at` throws if the house sent no answer.
  return FromJson<link::MatchState>(frames.at(0)).body;
}

}  // namespace velmora
