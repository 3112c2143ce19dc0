/*
 * Checks a card table on screen against the house's snapshot. `ReadHand` first brings the
 * differing data of the games into one `Hand`; `TableAudit` then goes through the phase, the
 * seats, the middle, the viewer's own place and the open questions. A mismatch is added to the
 * differences and the pass goes on, so one audit can report several. What the snapshot does not
 * hold counts as well: cards that are not open must not show a face.
 */
#include "tools/soak/TableAudit.h"

#include "app/scenes/GameScene.h"

namespace velmora {
namespace {

using Cards = std::vector<int32_t>;

/// What the snapshots of all games say of the hand under way.
struct Hand {
  // Compared with player ids, so an empty one must not be taken to match a vacant seat.
  std::string turnUserId;
  /// By player: the viewer's own once looked at, and those of a showdown.
  std::map<std::string, Cards> openCards;
  // Empty until the hand has a result, and so no crown is due before that.
  std::vector<PotWinnerData> pots;
  // Filled for poker alone; in the other games it stays empty, and the table may show no shared
  // cards.
  Cards board;
  // Empty when nobody is being asked, and in poker.
  std::string askedForSideShow;
};

// The result is passed separately because its field has a different name in poker than in the
// other games.
template <class Sync, class Result>
Hand ReadHand(const Sync& sync, const std::optional<Result>& result, const std::string& me) {
  Hand hand{.turnUserId = sync.turn_user_id};
  if (sync.cards_data) hand.openCards[me] = sync.cards_data->cards_id_list;
  if (result) {
    // A showdown may list the viewer too; its cards then replace those entered above.
    for (const auto& [id, cards] : result->cards_data_list) hand.openCards[id] = cards.cards_id_list;
    hand.pots = result->pot_winner_data;
  }
  // Decided at compile time, so each branch only has to compile for the kinds of data that take
  // it.
  if constexpr (std::is_same_v<Sync, SyncPokerGameData>) {
    if (sync.community_cards_data) hand.board = sync.community_cards_data->community_cards_list;
  } else if (sync.sideshow_requested_data) {
    hand.askedForSideShow = sync.sideshow_requested_data->sideshow_player_id;
  }
  return hand;
}

Hand ReadHand(const TableJoinData& snapshot, const std::string& me) {
  if (const auto& sync = snapshot.poker_game_data) return ReadHand(*sync, sync->poker_game_over_data, me);
  if (const auto& sync = snapshot.pp_game_data) return ReadHand(*sync, sync->tp_game_over_data, me);
  // The plain game's data is the last resort, read when the snapshot has neither of the other two.
  return ReadHand(snapshot.tp_game_data.value(), snapshot.tp_game_data->tp_game_over_data, me);
}

/// The faces that are showing. A joker hides its own, and is taken to be the card that is due in its place.
Cards Faces(const Rows<CardSlot>& places, const Cards& due) {
  Cards faces;
  for (const CardSlot& card : places) {
    if (card.IsJoker() && faces.size() < due.size()) {
      // With 7, 20, 33 due and 7, a joker, 33 on the table, one face has been gathered when the
      // joker comes up, so it stands for due[1], which is 20, and the lists agree. Once there are
      // as many faces as are due, a joker counts with its own card.
      faces.push_back(due[faces.size()]);
    } else if (card.CardId() != CardSlot::kNoFace) {
      faces.push_back(card.CardId());
    }
  }
  return faces;
}

// Holds references to the scene, the snapshot and the differences, so it must not outlive the call
// that makes it.
class TableAudit {
 public:
  TableAudit(GameScene& scene, const TableJoinData& snapshot, Differences& differences)
      : scene_(scene), snapshot_(snapshot), found_(differences) {}

  void Run() {
    // Enumerations are cast to numbers so that a difference can be printed.
    found_.Compare("phase", static_cast<int>(scene_.gameController.gameModel.game_state), static_cast<int>(state_));
    for (const auto& [seatNo, model] : snapshot_.seat_update_data.seat_model_list) AuditSeat(seatNo, model.player_id);
    AuditMiddle();
    AuditOwnPlace();
    AuditQuestions();
  }

 private:
  // Throws for an id that the snapshot does not list. The viewer has to be listed too, even when
  // standing, since `AuditOwnPlace` looks them up.
  const PlayerData& Player(const std::string& id) const { return snapshot_.seat_update_data.player_data_list.at(id); }

  void CompareCards(const std::string& what, const CardView& view, const std::string& id) {
    // Cards that are not open leave this empty, so any face showing is reported as a difference.
    const Cards due = hand_.openCards.contains(id) ? hand_.openCards.at(id) : Cards();
    found_.Compare(what, Faces(view.userCards, due), due);
  }

  void AuditSeat(int seatNo, const std::string& id) {
    const std::string name = fmt::format("seat {}", seatNo);
    const SeatView* seat = seats_.GetSeatView(seatNo);
    // Without a view there is nothing to compare, so this one line stands for the whole seat.
    if (!seat) return found_.Add(name + " is missing");
    found_.Compare(name + ", player", seat->GetPlayerId(), id);
    found_.Compare(name + ", vacant", seat->emptyIcon.IsVisible(), id.empty());
    // A vacant seat has an empty id, which would equal `turnUserId` when nobody is on turn; hence
    // the check for emptiness.
    found_.Compare(name + ", on turn", seat->timerImage.IsVisible(), !id.empty() && id == hand_.turnUserId);
    if (id.empty() || !seat->GetPlayerData()) return;

    const auto& [model, game] = Player(id);
    const PlayerState state = model.player_state;
    found_.Compare(name + ", name", seat->titleText.Text(), model.player_display_name);
    found_.CompareChips(name + ", chips", seat->coinsAmount, game.amount_in_hand);
    // The label holds formatted chips, which can hide a small difference, so the client's own
    // number is compared as well.
    found_.Compare(name + ", exact chips", seat->GetPlayerData()->player_game_data.amount_in_hand, game.amount_in_hand);
    // Relies on the order of `PlayerState`: whatever comes after `SITTING` counts as dealt in.
    found_.Compare(name + ", dealt in", seat->playStatePanel.IsVisible(), state > PlayerState::SITTING);
    found_.Compare(name + ", packed", seat->packStatepanel.IsVisible(), state == PlayerState::PACKED);
    // Winning any one of the pots is enough for a crown.
    found_.Compare(name + ", crown", seat->winStatePanel.IsVisible(),
                   std::ranges::any_of(hand_.pots, [&](const auto& pot) { return pot.winners_list.contains(id); }));
    // Once the hand is over, the panel may be either way.
    if (state_ != GameState::OVER) {
      found_.Compare(name + ", all in", seat->allInPanel.IsVisible(), state == PlayerState::ALL_IN);
    }
    // The viewer's own cards are left to `AuditOwnPlace`, and a packed player's are not compared
    // at all.
    if (id == me_ || state == PlayerState::PACKED) return;
    found_.Compare(name + ", seen", seat->cardSeen.IsVisible(), game.is_cards_seen);
    CompareCards(name + ", cards", seat->cardView, id);
  }

  void AuditMiddle() {
    const TableView& table = scene_.tableController.tableView;
    found_.Compare("pot shown", table.mainPotPanel.IsVisible(), state_ == GameState::INPLAY);
    if (state_ == GameState::INPLAY) found_.CompareChips("pot", table.mainPotValue, snapshot_.game_model.amount_in_pot);
    found_.Compare("board", Faces(seats_.communityCardView.communityCards, {}), hand_.board);
  }

  void AuditOwnPlace() {
    const auto& [model, game] = Player(me_);
    const PlayerSeatView& place = seats_.GetPlayerSeatView();
    // The two bars are of different types, so one is cast to the base they share to give the
    // conditional a common type.
    const ActionBar& bar = seats_.seatsParentView.IsPoker() ? static_cast<ActionBar&>(scene_.pokerPlayerActionView)
                                                            : scene_.teenPattiController.GetPlayerActionView();
    // While the viewer is asking for a side show, the turn is still theirs even if the buttons are
    // hidden; either sign will do.
    found_.Compare("may act", bar.playStatePanel.IsVisible() || seats_.IsAskingSideShow(), hand_.turnUserId == me_);
    found_.Compare("invited to sit", bar.bottomInfo.IsVisible(), model.player_state == PlayerState::STANDING);
    if (model.player_state != PlayerState::STANDING) {
      found_.CompareChips("chips on the bar", bar.myBuyInAmount, game.amount_in_hand);
    }
    CompareCards("own cards", place.cardView, me_);
    // After packing, the hand may be open or not; both are accepted.
    if (model.player_state != PlayerState::PACKED) {
      found_.Compare("own hand open", place.myPlayState.IsVisible(), IsInHand(model.player_state));
    }
    // The button is due only as long as the snapshot does not hold the viewer's cards as open,
    // which means that they have not been looked at.
    found_.Compare("may see cards", place.myPlayState.IsVisible() && place.seeCardsBtn.IsVisible(),
                   state_ == GameState::INPLAY && IsInHand(model.player_state) && !hand_.openCards.contains(me_));
  }

  void AuditQuestions() {
    found_.Compare("asked for a side show", seats_.sideshowView.sideshowParent.IsVisible(),
                   hand_.askedForSideShow == me_);
    const auto& sync = snapshot_.tp_game_data;
    // Games without this data give false here, so the panel must be hidden in them.
    found_.Compare("asked for a variation", scene_.variationView.chooseGameModePanel.IsVisible(),
                   sync && sync->game_mode_data && sync->game_mode_data->dealer_player_id == me_);
  }

  GameScene& scene_;
  const TableJoinData& snapshot_;
  Differences& found_;
  SeatController& seats_ = scene_.seatController;
  const std::string me_ = seats_.GetMyPlayerId();
  const GameState state_ = snapshot_.game_model.game_state;
  // Members are initialized in the order of their declaration, and this one needs `snapshot_` and
  // `me_`, so it has to come after both.
  const Hand hand_ = ReadHand(snapshot_, me_);
};

}  // namespace

void AuditTable(GameScene& scene, const TableJoinData& snapshot, Differences& differences) {
  TableAudit(scene, snapshot, differences).Run();
}

}  // namespace velmora
