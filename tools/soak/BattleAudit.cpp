/*
 * Compares a battle's screen with the house's snapshot in three passes: the seats, the pots and
 * the player's own hand. The player's own cards are left out at the seats and checked with the
 * hand. The passes over seats and hand both ask TimedPlayer whose turn should show.
 */
#include "tools/soak/BattleAudit.h"

#include <set>

#include "app/scenes/TpBattleScene.h"

namespace velmora {
namespace {

using Cards = std::vector<int32_t>;

/// Whose ring is running, if anybody's: the last round is played by the house alone.
std::string TimedPlayer(const Battle::SyncTeenPattiBattleGameData& round) {
  // The player's own turn data is preferred when both are present.
  const auto& turn = round.tp_my_turn_data ? round.tp_my_turn_data : round.tp_turn_data;
  return turn && turn->curr_round_no < Battle::kLastRound ? round.turn_user_id : "";
}

void AuditSeats(Battle::BattleSeatController& seats, const Battle::TableJoinData& snapshot, Differences& found) {
  const auto& round = snapshot.tp_battle_data;
  for (const auto& [key, model] : snapshot.seat_models) {
    const std::string name = "seat " + key;
    const std::string& id = model.value().player_id;
    const Battle::BattleSeatView* seat = seats.GetSeatView(model->seat_no);
    // A missing seat ends this pass, and the seats after it are not compared.
    if (!seat) return found.Add(name + " is missing");
    found.Compare(name + ", player", seat->seatModel.player_id, id);
    found.Compare(name + ", vacant", seat->emptyIcon.IsVisible(), id.empty());
    // A vacant seat has no name, ring or cards to compare.
    if (id.empty()) continue;
    found.Compare(name + ", name", seat->titleText.Text(),
                  snapshot.player_data->at(id).player_model.player_display_name);
    // The id is not empty here, so when nobody is timed every ring has to be hidden.
    found.Compare(name + ", on turn", seat->timerImage.IsVisible(), id == TimedPlayer(round));
    if (id == seats.GetMyPlayerId()) continue;
    // The cards of a round that has been paid are cleared away ahead of the next.
    const bool lies = round.cards_data.contains(key) && !round.round_over_data;
    found.Compare(name + ", cards", seat->cardView.Cards(), lies ? round.cards_data.at(key).played_cards : Cards());
  }
}

void AuditPots(const Battle::PotView& view, const Battle::PotMap& pots, Differences& found) {
  for (int index = 0; index < view.pots.Count(); ++index) {
    const std::string key = std::to_string(index + 1);
    // Keys count from 1, so index 0 is pot "1". A pot that the snapshot lacks is taken as inactive
    // and must be hidden.
    const auto pot = pots.contains(key) ? pots.at(key) : Battle::PotModel{0, Battle::PotState::INACTIVE};
    const Button& shown = view.pots[index];
    found.Compare("pot " + key + " shown", shown.IsVisible(), pot.state != Battle::PotState::INACTIVE);
    found.Compare("pot " + key + " played for", shown.IsSelected(), pot.state == Battle::PotState::Current);
    // The amount on a hidden pot may be out of date and is not compared.
    if (shown.IsVisible()) found.CompareChips("pot " + key, shown, pot.amount);
  }
}

void AuditHand(Battle::BattleSeatController& seats, const Battle::SyncTeenPattiBattleGameData& round,
               Differences& found) {
  const Battle::BattleMyPlayerSeatView& panel = seats.GetPlayerSeatView();
  found.Compare("own hand open", panel.myPlayState.IsVisible(), round.my_cards_data.has_value());
  if (!round.my_cards_data) return;

  // Once the round is over, the played cards no longer belong to the hand.
  const Cards played = round.round_over_data ? Cards() : round.my_cards_data->played_cards;
  // Compared without order or place, as the player may arrange cards freely: 5, 9 and 12 in the
  // house's hand match 5 and 12 in the panel's hand with 9 in a slot.
  std::multiset<int32_t> due;
  for (const Cards& cards : {round.my_cards_data->cards, played, round.turn_cards.value_or(Cards())}) {
    due.insert(cards.begin(), cards.end());
  }
  // Erasing by value removes every copy. The panel's cards are not filtered, so a placeholder
  // among them would be reported.
  due.erase(Battle::kNoCard);
  std::multiset<int32_t> held;
  for (const Cards& cards : {panel.myCards.Cards(), panel.turnCards.Cards()}) held.insert(cards.begin(), cards.end());
  found.Compare("own cards", held, due);

  // After the play the order in the slots counts as well.
  if (!played.empty()) found.Compare("played cards", panel.turnCards.Cards(), played);
  // The last three cards leave nothing to arrange.
  if (due.size() > Battle::kCardsPerRound) {
    found.Compare("slots locked", panel.hasPlayedTurnCards.IsOn(), !played.empty());
  }
  const bool isMyTurn = TimedPlayer(round) == seats.GetMyPlayerId();
  // Off turn the button must be hidden, and on turn with all slots filled it must show. On turn
  // with two of three filled, nothing is compared.
  if (!isMyTurn || panel.turnCards.Cards().size() == Battle::kCardsPerRound) {
    found.Compare("may go", panel.goBtn.IsVisible(), isMyTurn);
  }
}

}  // namespace

void AuditBattle(TpBattleScene& scene, const Battle::TableJoinData& snapshot, Differences& differences) {
  AuditSeats(scene.seatController, snapshot, differences);
  AuditPots(scene.tableController.battleTableView.potView, snapshot.tp_battle_data.pots, differences);
  AuditHand(scene.seatController, snapshot.tp_battle_data, differences);
}

}  // namespace velmora
