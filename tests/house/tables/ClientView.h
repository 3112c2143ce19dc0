/*
 * Rebuilds a table's state from its messages as one player's client would, and checks each message
 * against what is known so far. Apply first merges the player records a message carries and then
 * handles the opcode, so the handlers can rely on current records. A snapshot either starts the
 * view afresh or, while following is true, has to agree with the state built up from the messages
 * before it.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "Guest.h"

namespace velmora::house {

/// What a client knows of its table from the messages alone. It fails the test when a message shows a card that this
/// player may not see, or when a snapshot disagrees with what was told before.
class ClientView {
 public:
  explicit ClientView(std::string me) : me_(std::move(me)) {}

  void Apply(int opcode, const Json& body) {
    Merge(body["player_data_list"]);
    if (const Json& update = body["seat_update_data"]; !update.IsNull()) {
      // While following, a snapshot may bring no news, so its records must equal the known ones.
      Merge(update["player_data_list"], opcode == 500 && following);
    }
    switch (opcode) {
      case 500: return ApplySnapshot(body);
      // The merge above has just stored the leaving player again, so the erase has to come after
      // it.
      case 511: players.erase(body["player_data_list"].Keys().at(0)); return;
      case 600:
      case 601:
      case 602: return Begin(body);
      case 603:
        Begin(body);
        pot_ = body["amount_in_pot"].AsInteger();
        return;
      case 604:
        state = GameState::OVER;
        turnSeat_ = -1;
        return CheckShowdown(body);
      case 620:
        MergeOne(body["my_player_data"]);
        // The cards come either in a nested object or directly in the body.
        return TakeOwnCards(body["cards_data"].IsNull() ? body : body["cards_data"]);
      case 621:
      case 631: return MergeOne(body);
      case 630: return MergeOne(body["player_data"]);
      case 701: return ApplyTurn(body);
      case 702: return ApplyTurn(body["turn_data"]);
      case 711: return ApplySideShow(body);
      // Adds up the cards dealt so far, to be compared with the full board in a snapshot.
      case 800: board_ += body["community_cards_list"].Items().size(); return;
      // Any other message must not mention cards at all.
      default: EXPECT_EQ(body.Dump().find("cards_id_list"), std::string::npos) << opcode;
    }
  }

  const PlayerData& Me() const { return players.at(me_); }
  // A player without a seat has seat number -1 as well, so without the first test they would seem
  // to be on turn whenever nobody is.
  bool IsMyTurn() const { return turnSeat_ != -1 && turnSeat_ == Me().player_game_data.seat_no; }

  /// False until the first snapshot, and again after missing messages.
  bool following = false;
  GameState state = GameState::WAITING;
  std::map<std::string, PlayerData> players;

 private:
  static bool IsLive(const PlayerData& player) {
    return player.player_model.player_state == PlayerState::PLAYING ||
           player.player_model.player_state == PlayerState::ALL_IN;
  }

  void MergeOne(const Json& record, bool mustBeKnown = false) {
    if (record.IsNull()) return;
    auto player = FromJsonValue<PlayerData>(record);
    player.player_game_data.gift_id = 0;  // The client does not read it.
    // An unknown player gets an empty record here, which then fails the comparison if the player
    // had to be known.
    PlayerData& known = players[player.player_model.player_id];
    if (mustBeKnown) EXPECT_EQ(ToJson(player), ToJson(known));
    known = std::move(player);
  }

  void Merge(const Json& list, bool mustBeKnown = false) {
    if (list.IsNull()) return;
    for (const Json& record : list.Values()) MergeOne(record, mustBeKnown);
  }

  // Forgets the last hand's cards, board and turn. The pot is left as it is; opcode 603 sets it
  // itself.
  void Begin(const Json& phase) {
    state = FromJsonValue<GameState>(phase["game_state"]);
    myCards_.clear();
    board_ = 0;
    turnSeat_ = -1;
  }

  void ApplyTurn(const Json& turn) {
    MergeOne(turn["last_player_data"]);
    pot_ = turn["pot_amount"].AsInteger();
    turnSeat_ = FromJsonValue<int>(turn["next_turn_seat_no"]);
  }

  void ApplySideShow(const Json& result) {
    const bool accepted = result["is_accepted"].AsBool();
    if (accepted) MergeOne(result["loser_player_data"]);
    const Json& hands = result["cards_data_list"];
    // Players outside the side show get no hands and have nothing more to check.
    if (hands.Keys().empty()) return;
    EXPECT_TRUE(accepted && hands.Keys().size() == 2 && !hands[me_].IsNull());
    TakeOwnCards(hands[me_]);
  }

  // The player's own record has to be merged first, since it must already say that the cards were
  // seen. Cards seen before may not change during a hand.
  void TakeOwnCards(const Json& hand) {
    EXPECT_TRUE(Me().player_game_data.is_cards_seen);
    const std::string cards = hand["cards_id_list"].Dump();
    if (!myCards_.empty()) EXPECT_EQ(cards, myCards_);
    myCards_ = cards;
  }

  void CheckShowdown(const Json& result, bool isSnapshot = false) {
    const Json& hands = result["cards_data_list"];
    if (!isSnapshot) EXPECT_NE(hands.Keys().size(), 1u) << "a hand won without a show was shown";
    for (const std::string& id : hands.Keys()) EXPECT_TRUE(IsLive(players.at(id))) << "a packed hand was shown";
    // Cards the player never looked at are skipped, because TakeOwnCards insists on the seen flag.
    if (!myCards_.empty() && !hands[me_].IsNull()) TakeOwnCards(hands[me_]);
  }

  void ApplySnapshot(const Json& snapshot) {
    // Taken before anything below changes the state, for the comparison at the end.
    const auto told = std::tuple(state, pot_, turnSeat_, board_);
    const std::vector<std::string>& present = snapshot["seat_update_data"]["player_data_list"].Keys();
    const auto gone =
        std::erase_if(players, [&](const auto& known) { return !std::ranges::count(present, known.first); });
    // After a gap the old cards may belong to an earlier hand and must not be compared with the
    // new ones.
    if (!following) Begin(snapshot["game_model"]);
    state = FromJsonValue<GameState>(snapshot["game_model"]["game_state"]);
    for (const std::string game : {"tp", "pp", "poker"}) {
      if (const Json& hand = snapshot[game + "_game_data"]; !hand.IsNull()) ApplyHand(hand, game);
    }
    if (following) EXPECT_EQ(std::pair(std::tuple(state, pot_, turnSeat_, board_), gone), std::pair(told, size_t{0}));
    following = true;
  }

  void ApplyHand(const Json& hand, const std::string& game) {
    EXPECT_EQ(!hand["cards_data"].IsNull(), Me().player_game_data.is_cards_seen);
    if (!hand["cards_data"].IsNull()) TakeOwnCards(hand["cards_data"]);
    if (const Json& board = hand["community_cards_data"]; !board.IsNull()) {
      board_ = board["community_cards_list"].Items().size();
    }
    const Json& result = hand[game == "poker" ? "poker_game_over_data" : "tp_game_over_data"];
    ASSERT_EQ(!result.IsNull(), state == GameState::OVER);
    if (state == GameState::OVER) CheckShowdown(result, true);
    if (state != GameState::INPLAY) return;
    const bool mine = hand["turn_user_id"].AsText() == me_;
    // The player on turn finds the turn data one level deeper, next to their own options.
    ApplyTurn(mine ? hand[game + "_my_turn_data"]["turn_data"] : hand[game + "_turn_data"]);
    EXPECT_EQ(mine, IsMyTurn());
  }

  std::string me_;
  // The card list as JSON text; empty until the player has seen the cards.
  std::string myCards_;
  int64_t pot_ = 0;
  int turnSeat_ = -1;
  size_t board_ = 0;
};

}  // namespace velmora::house
