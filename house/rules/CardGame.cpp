/*
 * Runs the cycle of hands at a table. Two seated players start a countdown; when it ends the
 * button moves and BeginHand is called. Start puts a round into play, Advance leads from turn to
 * turn, and Finish pays out and shows the result until ClearHand begins the cycle again. During a
 * hand the round keeps the chips and states, and Mirror copies them to the players. The waits here
 * go through Pause, which holds a single timer and deadline.
 */
#include "house/rules/CardGame.h"

#include <algorithm>

namespace velmora::house {

CardGame::CardGame(Setup setup)
    : room_(setup.room),
      table_(std::move(setup.table)),
      clock_(setup.clock),
      random_(setup.random),
      mode_(table_.table_type == TableType::POKER ? GameMode::POKER : GameMode::REGULAR),
      onHandOver_(std::move(setup.onHandOver)),
      betweenHands_(std::move(setup.betweenHands)),
      dealerSeat_(random_.Below(table_.max_players)) {}

void CardGame::SeatsChanged() {
  if (HandIsOnTable()) return;
  const bool enough = room_.Seated().size() >= 2;
  if (state_ == GameState::WAITING) {
    if (enough) CountDown();
  } else if (!enough) {
    AwaitPlayers();
  } else if (state_ == GameState::MODE_SELECTION && !room_.AtSeat(dealerSeat_)) {
    OnDealerGone();
  }
}

void CardGame::Withdraw(Player& player) {
  if (state_ != GameState::INPLAY || !player.IsDealtIn()) return;
  // A hand that is decided and only waits to be shown is paid first: leaving must not cost a pot already won.
  if (round_->IsOver()) return Finish();
  const bool wasLive = round_->At(player.seat).IsLive();
  // PlayerOf no longer finds a player who is sitting, so later calls of Mirror leave their record
  // alone.
  player.state = PlayerState::SITTING;
  if (!wasLive) return;

  WithdrawFromRound(player.seat);
  if (onTurn_ == &player) {
    Advance({.seat = player.seat});
  } else if (onTurn_ && round_->OnTurn()) {
    SendTurn({}, onTurn_);  // With one player fewer the options may differ.
  } else if (onTurn_) {
    // The withdrawal has left the round with nobody to act, for instance by ending it, so the open
    // turn is closed in the name of the player who had it.
    Advance({onTurn_->ToData(), onTurn_->seat});
  } else if (round_->IsOver()) {
    Finish();
  }
}

void CardGame::AddChips(Player& player, int64_t amount) {
  player.chips += amount;
  // The round's copy must grow too, or the next Mirror would overwrite the player's chips without
  // the addition.
  if (player.IsDealtIn()) round_->AddChips(player.seat, amount);
}

void CardGame::SendSnapshot(const Player& viewer, TableJoinData snapshot) {
  GameModel& model = snapshot.game_model;
  model.game_state = state_;
  model.game_mode = mode_;
  model.amount_in_pot = HandIsOnTable() ? round_->Pot() : 0;
  model.start_time = state_ == GameState::READY ? deadline_ : 0;
  DescribeHand(viewer, snapshot);
  room_.Send(viewer, {ClientMatchOpcodes::TableJoin, snapshot});
}

void CardGame::AwaitPlayers() {
  state_ = GameState::WAITING;
  timer_.Reset();
  room_.SendToAll({ClientMatchOpcodes::GameWaiting, GameWaitingData{state_, room_.DataList()}});
}

void CardGame::CountDown() {
  state_ = GameState::READY;
  // Pause comes before the message, which reports the deadline_ that it sets. The button waits for
  // the end of the countdown, so those who come or go meanwhile are taken into account.
  Pause(timing::kReady, [this] {
    MoveButton();
    BeginHand();
  });
  room_.SendToAll({ClientMatchOpcodes::GameReady, GameReadyData{state_, deadline_, room_.DataList()}});
}

void CardGame::MoveButton() {
  const Contender next = Lineup().front();
  dealerSeat_ = next.seat;
  dealerId_ = next.id;
}

std::vector<Contender> CardGame::Lineup() {
  std::vector<Contender> lineup;
  // With 5 full seats and the button at 3 the order is 4, 0, 1, 2, 3: the dealer comes last, and
  // the front is where MoveButton puts the button next.
  for (int step = 1; step <= table_.max_players; ++step) {
    if (const Player* player = room_.AtSeat((dealerSeat_ + step) % table_.max_players)) {
      lineup.push_back({player->id, player->seat, player->chips});
    }
  }
  return lineup;
}

void CardGame::Start(Round& round, Duration deal) {
  round_ = &round;
  state_ = GameState::INPLAY;
  dealtAt_ = clock_.NowMs() + deal / 1ms;
  for (Player* player : room_.Seated()) player->state = PlayerState::PLAYING;
  Mirror();
}

void CardGame::Advance(const LastTurn& last) {
  onTurn_ = nullptr;
  if (round_->OnTurn()) return OpenTurn(last);
  CloseTurn(last);
  if (round_->IsOver()) {
    Finish();
  } else {
    OnBettingClosed();
  }
}

void CardGame::OpenTurn(const LastTurn& last) {
  onTurn_ = PlayerOf(*round_->OnTurn());
  Pause(timing::kTurn, [this] {
    ++onTurn_->missedTurns;
    PlayMissedTurn();
  });
  SendTurn(last, nullptr);
}

void CardGame::CloseTurn(const LastTurn& last) {
  onTurn_ = nullptr;
  if (last.seat != kNoSeat) SendTurn(last, nullptr);
}

void CardGame::Pause(Duration delay, std::function<void()> then) {
  const int64_t now = clock_.NowMs();
  // If it is 1000 now, dealing ends at 3000 and the delay is 5 seconds, the deadline is 8000 and
  // the timer runs for 7 seconds.
  deadline_ = std::max(now, dealtAt_) + delay / 1ms;
  timer_ = clock_.After((deadline_ - now) * 1ms, std::move(then));
}

void CardGame::Finish() {
  // Paying out comes first: Mirror then copies the winnings, and both the result line and the
  // length of the pause are taken from payout_.
  payout_ = round_->PayOut();
  state_ = GameState::OVER;
  Mirror();
  // Composed now and stored, since a winner's seat may be empty by the time a later snapshot needs
  // the line.
  resultLine_ = ResultLine();
  Pause(timing::Payout(static_cast<int>(payout_.size()), round_->IsShowdown()), [this] { ClearHand(); });
  onHandOver_(round_->Contenders());
  SendResult();
}

void CardGame::ClearHand() {
  for (Player* player : room_.Seated()) {
    player->state = PlayerState::SITTING;
    player->seen = false;
  }
  if (mode_ != GameMode::POKER) mode_ = GameMode::REGULAR;
  betweenHands_();
  // Counted only after betweenHands_, since SeatsChanged ignores whatever changes during that call
  // while state_ is still OVER.
  if (room_.Seated().size() >= 2) {
    CountDown();
  } else {
    AwaitPlayers();
  }
}

void CardGame::Mirror() {
  for (const Contender& contender : round_->Contenders()) {
    if (Player* player = PlayerOf(contender)) {
      player->chips = contender.chips;
      player->state = contender.state;
      player->seen = contender.seen;
    }
  }
}

// Somebody who took the seat during the hand is not dealt in, and so is not mistaken for the
// contender.
Player* CardGame::PlayerOf(const Contender& contender) {
  Player* player = room_.AtSeat(contender.seat);
  return player && player->IsDealtIn() ? player : nullptr;
}

std::vector<Player*> CardGame::ShownPlayers() {
  std::vector<Player*> shown;
  if (!round_->IsShowdown()) return shown;
  for (const Contender& contender : round_->Contenders()) {
    if (Player* player = PlayerOf(contender); player && contender.IsLive()) shown.push_back(player);
  }
  return shown;
}

std::vector<PotWinnerData> CardGame::Winners() {
  std::vector<PotWinnerData> pots;
  for (const std::vector<PotShare>& shares : payout_) {
    PotWinnerData& pot = pots.emplace_back();
    for (const auto& [seat, amount] : shares) {
      if (const Player* winner = PlayerOf(round_->At(seat))) {
        pot.winners_list[winner->id] = {seat, round_->IsShowdown() ? HandName(seat) : "", amount};
      }
    }
  }
  return pots;
}

PlayerDataMap CardGame::DealtIn() {
  PlayerDataMap list;
  for (const Player* player : room_.Seated()) {
    if (player->IsDealtIn()) list[player->id] = player->ToData();
  }
  return list;
}

std::string CardGame::ResultLine() {
  // Only the first pot is announced, however many others were paid.
  const std::vector<PotShare>& mainPot = payout_.front();
  std::string line;
  for (const PotShare& share : mainPot) line += (line.empty() ? "" : " and ") + room_.AtSeat(share.seat)->name;
  line += mainPot.size() > 1 ? " split the pot" : " wins the pot";
  if (round_->IsShowdown()) line += " with " + HandName(mainPot.front().seat);
  return line;
}

}  // namespace velmora::house
