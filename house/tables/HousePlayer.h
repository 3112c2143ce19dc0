#pragma once

#include <functional>
#include <string>

#include "common/table/RoundData.h"
#include "house/rules/Room.h"
#include "house/tables/Tactics.h"
#include "platform/engine/Clock.h"

namespace velmora::house {

/// Plays a seat for the house. It is a client like any other: it learns cards only from the messages addressed to it,
/// and its own messages pass the same checks as a person's.
class HousePlayer {
 public:
  using Send = std::function<void(int opcode, const std::string& body)>;

  HousePlayer(const Player& self, const Room& room, TableType game, Clock& clock, Random& random, Send send);

  const Player& Self() const { return self_; }
  bool IsInHand() const { return self_.IsDealtIn() && self_.state != PlayerState::PACKED; }

  /// Answers later, never from within this call.
  void Hear(const Message& message);

 private:
  void OnHandStarted(GameMode mode, const std::optional<JokerCardData>& jokers);
  void OnCardsSeen(const Cards& cards, const std::optional<ThreeCardOptions>& options);
  void OnHandOver(const std::vector<PotWinnerData>& pots);
  /// Thinks, beginning once the cards are dealt, and then plays.
  void OnMyTurn(int64_t pot, int64_t deadline, std::function<void()> play);
  void PlayThreeCardTurn(const ThreeCardOptions& options);
  void PlayPokerTurn(const PokerPlayerTurnInfo& options);
  void SendThreeCardTurn(const PPTurnPlayedModel& turn);
  void AskSideShow();
  void Celebrate();
  void Say(const std::string& line);

  tactics::Situation Situation() const;
  Duration ThinkingTime();

  const Player& self_;
  const Room& room_;
  TableType game_;
  Clock& clock_;
  Random& random_;
  Send send_;

  GameMode mode_ = GameMode::REGULAR;
  Cards cards_;
  Cards jokers_;
  Cards board_;
  int64_t pot_ = 0;
  int turnsPlayed_ = 0;
  Subscription move_;
  Subscription smallTalk_;
};

}  // namespace velmora::house
