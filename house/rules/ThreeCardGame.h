#pragma once

#include "house/rules/CardGame.h"
#include "house/rules/ThreeCardRound.h"

namespace velmora::house {

/// What the three-card tables share: the choice of variation, seeing one's cards, and the side show. The subclasses
/// put turns into their own records.
class ThreeCardGame : public CardGame {
 public:
  void Handle(Player& player, int opcode, const std::string& body) override;
  void SendSnapshot(const Player& viewer, TableJoinData snapshot) override;

 protected:
  explicit ThreeCardGame(Setup setup) : CardGame(std::move(setup)) {}

  /// Reads the body of TurnPlayed. The seat is left at 0.
  virtual Move<PPTurnActions> ReadMove(const std::string& body) const = 0;
  virtual void SendCards(const Player& player) = 0;

  ThreeCardOptions Options() const { return round_->Options(); }
  std::optional<JokerCardData> Jokers() const;
  TGameModeSelectionData ModeSelection();

  /// `info` gives the options of the player on turn.
  template <class Info>
  void SendCardsWith(const Player& player, Info info) {
    SeeCardCallbackData<decltype(info())> reply{.cards_data = CardsOf(player), .my_player_data = player.ToData()};
    if (&player == onTurn_) reply.player_turn_info = info();
    room_.Send(player, {ClientMatchOpcodes::SeeCardsCallback, reply});
  }

  /// Fills the fields that both kinds of snapshot have.
  template <class Sync>
  void DescribeCards(const Player& viewer, Sync& sync) {
    if (!HandIsOnTable()) return;
    if (const Player* dealer = room_.Find(dealerId_); dealer && dealer->IsDealtIn()) sync.d_id = dealerId_;
    if (viewer.seen) sync.cards_data = CardsOf(viewer);
    if (state_ == GameState::OVER) sync.tp_game_over_data = Result();
    if (round_->PendingSideShow()) sync.sideshow_requested_data = SideShowQuestion(0);
  }

 private:
  void BeginHand() override;
  void SendResult() override;
  std::string HandName(int seat) const override { return round_->HandOf(seat).Name(); }
  void PlayMissedTurn() override;
  void OpenTurn(const LastTurn& last) override;
  void WithdrawFromRound(int seat) override;
  void OnDealerGone() override { DealVariation(std::nullopt); }

  void ChooseMode(const Player& player, const SelecetedGameMode& choice);
  /// Deals the variation chosen, or any.
  void DealVariation(std::optional<GameMode> mode);
  void Deal(GameMode mode);
  void See(const Player& player);
  void AskSideShow(Player& player, const SideShowRequestData& request);
  void AnswerSideShow(bool accepted);
  void SendSideShowResult(bool accepted, const Player& winner, const Player& loser, TeenPattiCardMap hands);
  /// Tells the table of jokers that a packed hand has replaced.
  void AnnounceJokers();

  SideShowRequestedData SideShowQuestion(int64_t bet);
  TeenPattiCardData CardsOf(const Player& player) const { return round_->HandOf(player.seat).ToCardData(); }
  TGameOverData Result();

  std::optional<ThreeCardRound> round_;
  Cards announcedJokers_;
};

}  // namespace velmora::house
