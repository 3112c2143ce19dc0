#pragma once

#include <functional>
#include <string>

#include "common/Opcodes.h"
#include "common/table/BuyInData.h"
#include "common/table/TableJoinData.h"
#include "house/rules/Random.h"
#include "house/rules/Room.h"
#include "house/rules/Round.h"
#include "house/rules/Timing.h"

namespace velmora::house {

/// Deals hand after hand to whoever is seated: the phases, the turns with their deadlines, and the messages that tell
/// of them. The betting itself is a `Round`'s; seats and wallets are the table's.
class CardGame {
 public:
  struct Setup {
    Room& room;
    TableInfoModel table;
    Clock& clock;
    Random& random;
    /// A hand was paid out. The list includes those who left before its end.
    std::function<void(const std::vector<Contender>&)> onHandOver;
    /// The next hand is near. Afterwards everybody seated must have more chips than the boot.
    std::function<void()> betweenHands;
  };

  virtual ~CardGame() = default;

  /// To be called after somebody sat down or got up.
  void SeatsChanged();
  /// Takes a player who is about to get up out of the hand.
  void Withdraw(Player& player);
  /// Adds chips to a seat at any moment.
  void AddChips(Player& player, int64_t amount);
  /// Plays a message of the game. What is not allowed changes nothing; a body that cannot be read throws JsonError.
  virtual void Handle(Player& player, int opcode, const std::string& body) = 0;

  /// Adds the phase and as much of the hand as the viewer may see to a snapshot, and sends it.
  virtual void SendSnapshot(const Player& viewer, TableJoinData snapshot);
  /// Sends the answer to a buy-in, and with it what the new chips allow a player on turn.
  virtual void ConfirmBuyIn(const Player& player, BuyInUpdatedCallback reply) = 0;

 protected:
  /// The turn that a turn message closes.
  struct LastTurn {
    std::optional<PlayerData> player = {};
    int seat = kNoSeat;
    int64_t amount = 0;
    int action = 0;
  };

  explicit CardGame(Setup setup);

  /// The countdown has run out and the dealer's button has moved.
  virtual void BeginHand() = 0;
  /// Sends `TurnRecord` or `MyTurnRecord` in the game's own forms, to one player or, without one, to all.
  virtual void SendTurn(const LastTurn& last, const Player* only) = 0;
  virtual void SendResult() = 0;
  virtual void DescribeHand(const Player& viewer, TableJoinData& snapshot) = 0;
  virtual std::string HandName(int seat) const = 0;
  /// Plays for the player on turn, whose time is up.
  virtual void PlayMissedTurn() = 0;
  /// Starts the clock of whoever is next in the round.
  virtual void OpenTurn(const LastTurn& last);
  /// Nobody is to act, though the hand goes on.
  virtual void OnBettingClosed() {}
  virtual void WithdrawFromRound(int seat) { round_->Withdraw(seat); }
  /// The dealer got up while choosing a variation.
  virtual void OnDealerGone() {}

  /// Everybody seated, in playing order.
  std::vector<Contender> Lineup();
  /// Begins play in a round that the subclass owns and the client takes that long to deal.
  void Start(Round& round, Duration deal);
  /// Carries on after the round changed: the next turn, the next cards or the payout.
  void Advance(const LastTurn& last);
  /// Ends the open turn without starting another.
  void CloseTurn(const LastTurn& last);
  /// Sets the one thing that the game waits for. The delay counts from when the client has finished dealing.
  void Pause(Duration delay, std::function<void()> then);
  /// Copies the round's chips and states to the players.
  void Mirror();
  /// Null when that player has left the hand's seat.
  Player* PlayerOf(const Contender& contender);
  bool HandIsOnTable() const { return state_ == GameState::INPLAY || state_ == GameState::OVER; }
  /// The players whose cards everybody may see.
  std::vector<Player*> ShownPlayers();

  /// Follows up the move that the player on turn asked for. If it was refused their action bar, which has closed
  /// already, is opened again.
  template <class Action>
  void Answer(Player& player, const std::optional<Move<Action>>& move) {
    if (!move) return SendTurn({}, &player);
    player.missedTurns = 0;
    room_.Send(player, Message(ClientMatchOpcodes::TurnPlayedCallback));
    Advance(Played(*move));
  }

  template <class Action>
  LastTurn Played(const Move<Action>& move) {
    Mirror();
    return {room_.AtSeat(move.seat)->ToData(), move.seat, move.amount, static_cast<int>(move.action)};
  }

  template <class Turn>
  Turn TurnRecord(const LastTurn& last) const {
    Turn turn{.last_player_data = last.player,
              .last_bet_amount = last.amount,
              .last_seat_no = last.seat,
              .pot_amount = round_->Pot(),
              .next_turn_seat_no = onTurn_ ? onTurn_->seat : kNoSeat,
              .next_turn_timeout = onTurn_ ? deadline_ : 0};
    if constexpr (requires { turn.last_player_action; }) {
      turn.last_player_action = static_cast<decltype(turn.last_player_action)>(last.action);
    }
    return turn;
  }

  /// `info` gives the options of the player on turn.
  template <class Turn, class Info>
  void SendTurnAs(const LastTurn& last, const Player* only, Info info) {
    const Turn turn = TurnRecord<Turn>(last);
    const Message message(ClientMatchOpcodes::Turn, turn);
    for (const Player& player : room_.Players()) {
      if (only && only != &player) continue;
      if (&player == onTurn_) {
        const MyTurnData<Turn, decltype(info())> mine{turn, info(), player.ToData()};
        room_.Send(player, {ClientMatchOpcodes::MyTurn, mine});
      } else {
        room_.Send(player, message);
      }
    }
  }

  /// Fills the three turn fields of a snapshot.
  template <class Turn, class MyTurn, class Info>
  void DescribeTurn(const Player& viewer, std::string& turnUserId, std::optional<Turn>& turn,
                    std::optional<MyTurn>& myTurn, Info info) const {
    if (state_ != GameState::INPLAY) return;
    if (onTurn_) turnUserId = onTurn_->id;
    if (&viewer == onTurn_) {
      myTurn = MyTurn{TurnRecord<Turn>({}), info(), viewer.ToData()};
    } else {
      turn = TurnRecord<Turn>({});
    }
  }

  /// What the results of all games have in common. It is made anew for each snapshot, since the client would take
  /// players who have left since for present.
  template <class GameOver>
  GameOver ResultRecord() {
    return {.game_state = GameState::OVER,
            .game_over_message = resultLine_,
            .total_pot_amount = round_->Pot(),
            .pot_winner_data = Winners(),
            .player_data_list = DealtIn()};
  }

  /// The records of the seated players who are in the hand, with no watcher among them.
  PlayerDataMap DealtIn();

  Room& room_;
  const TableInfoModel table_;
  Clock& clock_;
  Random& random_;
  GameState state_ = GameState::WAITING;
  GameMode mode_;
  int64_t deadline_ = 0;  ///< Of the countdown, choice, turn or answer that is awaited.
  std::string dealerId_;
  Player* onTurn_ = nullptr;  ///< Null in the pauses, even if the round knows who is next.

 private:
  void AwaitPlayers();
  void CountDown();
  void MoveButton();
  void Finish();
  void ClearHand();
  std::vector<PotWinnerData> Winners();
  std::string ResultLine();

  std::function<void(const std::vector<Contender>&)> onHandOver_;
  std::function<void()> betweenHands_;
  Subscription timer_;
  Round* round_ = nullptr;
  int dealerSeat_;
  int64_t dealtAt_ = 0;
  Payout payout_;
  std::string resultLine_;
};

}  // namespace velmora::house
