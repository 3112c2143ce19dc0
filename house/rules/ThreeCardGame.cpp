/*
 * Runs a three-card hand at the table: it turns client messages and timeouts into calls on the
 * round, then tells the players what came of them. BeginHand leads to Deal, at once or after a
 * choice of variation, and Deal creates the round that nearly everything else here depends on.
 * Turns and side shows change the round first; messages follow, and Advance moves the hand on. A
 * side show suspends the turns until AnswerSideShow is reached by an answer, a timeout or a
 * departure.
 */
#include "house/rules/ThreeCardGame.h"

#include <algorithm>
#include <array>

namespace velmora::house {
namespace {

constexpr std::array kVariations{GameMode::MUFLIS, GameMode::AK47, GameMode::JOKER, GameMode::REVOLVING_JOKER};
constexpr int kPickerClosed = -1;

}  // namespace

void ThreeCardGame::Handle(Player& player, int opcode, const std::string& body) {
  switch (opcode) {
    case ServerMatchOpcodes::SetGameMode: return ChooseMode(player, FromJson<SelecetedGameMode>(body));
    case ServerMatchOpcodes::SeeCards: return See(player);
    case ServerMatchOpcodes::SideShowRequest: return AskSideShow(player, FromJson<SideShowRequestData>(body));
    case ServerMatchOpcodes::SideShowResponse:
      // There is no round before the first deal, so the player is tested before it is touched.
      // Only the player who was asked may answer, and only while the question is open.
      if (player.IsDealtIn() && round_->PendingSideShow() && round_->PendingSideShow()->asked == player.seat) {
        AnswerSideShow(FromJson<SideShowResponseData>(body).is_accepted);
      }
      return;
    case ServerMatchOpcodes::TurnPlayed:
      if (&player == onTurn_) {
        const Move<PPTurnActions> asked = ReadMove(body);
        const auto move = round_->Play(asked.action, asked.amount);
        // A fold can replace the revolving jokers, so the new ones are announced before the answer
        // to the turn goes out. After a refused move nothing has changed and this sends nothing.
        AnnounceJokers();
        Answer(player, move);
      }
      return;
  }
}

void ThreeCardGame::SendSnapshot(const Player& viewer, TableJoinData snapshot) {
  CardGame::SendSnapshot(viewer, std::move(snapshot));
  // The client does not look for a side show in the snapshot, and whoever is asked needs the question back.
  if (state_ == GameState::INPLAY && round_->PendingSideShow()) {
    room_.Send(viewer, {ClientMatchOpcodes::SideShowAsked, SideShowQuestion(0)});
  }
}

void ThreeCardGame::BeginHand() {
  const bool choose = table_.table_type == TableType::VARIATION;
  state_ = GameState::MODE_SELECTION;
  // The message below copies deadline_, so the pause is started before it is built. If the dealer
  // does not choose in time, a random variation is dealt.
  if (choose) Pause(timing::kModeChoice, [this] { DealVariation(std::nullopt); });
  // Sent even with nothing to choose: it is how the client learns who deals.
  room_.SendToAll({ClientMatchOpcodes::GameModeSelection, ModeSelection()});
  if (!choose) Deal(GameMode::REGULAR);
}

TGameModeSelectionData ThreeCardGame::ModeSelection() {
  TGameModeSelectionData selection{state_, deadline_, {}, dealerId_, room_.DataList()};
  if (table_.table_type == TableType::VARIATION) selection.mode_list.assign(kVariations.begin(), kVariations.end());
  return selection;
}

// Heeds only the dealer, and only during the selection. Closing the picker deals a random
// variation; an id that is no variation is ignored, and the pause runs on.
void ThreeCardGame::ChooseMode(const Player& player, const SelecetedGameMode& choice) {
  if (state_ != GameState::MODE_SELECTION || player.id != dealerId_) return;
  const auto mode = static_cast<GameMode>(choice.game_mode_id);
  if (choice.game_mode_id == kPickerClosed) DealVariation(std::nullopt);
  if (std::ranges::count(kVariations, mode) > 0) DealVariation(mode);
}

void ThreeCardGame::DealVariation(std::optional<GameMode> mode) { Deal(mode ? *mode : random_.Pick(kVariations)); }

void ThreeCardGame::Deal(GameMode mode) {
  mode_ = mode;
  round_.emplace(Lineup(), table_, mode, Deck(random_));
  // The GamePlay message below carries the first jokers, so they count as announced and
  // AnnounceJokers speaks up only when they change.
  announcedJokers_ = round_->Jokers();
  Start(*round_, timing::ThreeCardDeal(round_->LiveCount()));
  room_.SendToAll({ClientMatchOpcodes::GamePlay,
                   TGamePlayData{state_, mode, round_->Pot(), table_.boot_amount, Jokers(), DealtIn()}});
  Advance({});
}

void ThreeCardGame::OpenTurn(const LastTurn& last) {
  // Seeing doubles the bet, so a player who has used up the blind turns is shown the cards before
  // the turn is opened with its options.
  if (round_->MustSee()) See(*PlayerOf(*round_->OnTurn()));
  CardGame::OpenTurn(last);
}

void ThreeCardGame::PlayMissedTurn() {
  // A fold of 0 is on offer to whoever is on turn, so the move holds a value and can be
  // dereferenced below.
  const auto move = round_->Play(PPTurnActions::FOLD, 0);
  AnnounceJokers();
  Advance(Played(*move));
}

void ThreeCardGame::See(const Player& player) {
  if (!player.IsDealtIn() || player.state == PlayerState::PACKED) return;
  // Read before the round records the look. A repeated request gets the cards again, but the
  // others are told only once.
  const bool firstLook = !player.seen;
  round_->See(player.seat);
  Mirror();
  SendCards(player);
  if (firstLook) room_.SendToOthers(player, {ClientMatchOpcodes::PlayerCardsSeen, player.ToData()});
}

void ThreeCardGame::AskSideShow(Player& player, const SideShowRequestData& request) {
  if (&player != onTurn_) return;
  // Asking leaves nobody on turn, and Options needs a player on turn, so the bet is read first.
  const int64_t bet = Options().bet;
  const Player* asked = room_.Find(request.sideshow_player_id);
  // The round is asked last because its consent already charges the bet. On a refusal nothing has
  // been paid, and the player gets the turn sent again.
  if (!asked || !asked->IsDealtIn() || !round_->AskSideShow(asked->seat)) return SendTurn({}, &player);
  player.missedTurns = 0;
  // The question carries neither the asker's chips nor a pot that the client reads, so a turn message goes first. It
  // names no amount: the question makes the chips fly.
  CloseTurn(Played(Move{player.seat, PPTurnActions::CHAAL, 0}));
  // Silence counts as a refusal. The pause precedes the question because the question carries the
  // deadline.
  Pause(timing::kSideShowAnswer, [this] { AnswerSideShow(false); });
  room_.SendToAll({ClientMatchOpcodes::SideShowAsked, SideShowQuestion(bet)});
}

SideShowRequestedData ThreeCardGame::SideShowQuestion(int64_t bet) {
  const auto [asker, asked] = *round_->PendingSideShow();
  return {round_->At(asker).id, round_->At(asked).id, bet, round_->Pot(), deadline_};
}

// Must be called only while a side show is pending. After a refusal nobody packs, and the asked
// player merely fills the loser's place in the message.
void ThreeCardGame::AnswerSideShow(bool accepted) {
  const auto [asker, asked] = *round_->PendingSideShow();
  const int loserSeat = accepted ? round_->SideShowLoser() : asked;
  const Player& loser = *room_.AtSeat(loserSeat);
  const Player& winner = *room_.AtSeat(loserSeat == asked ? asker : asked);
  TeenPattiCardMap hands;
  if (accepted) {
    // Taken before the loser packs, which may change the jokers.
    hands[winner.id] = CardsOf(winner);
    hands[loser.id] = CardsOf(loser);
  }
  // Both seats, the loser and the hands are settled by now, because this clears the side show and
  // may pack the loser. Mirror follows before the players' data is put into the result.
  round_->EndSideShow(accepted);
  Mirror();
  SendSideShowResult(accepted, winner, loser, std::move(hands));
  AnnounceJokers();
  // The long pause is for people reading cards. A refusal, or a side show between two house
  // players, needs only a beat.
  const bool personLooks = accepted && !(winner.isHouse && loser.isHouse);
  Pause(personLooks ? timing::kSideShowCards : timing::kBeat, [this] { Advance({}); });
}

void ThreeCardGame::SendSideShowResult(bool accepted, const Player& winner, const Player& loser,
                                       TeenPattiCardMap hands) {
  const SideShowResultData outcome{accepted, winner.ToData(), loser.ToData(), {}};
  SideShowResultData withHands = outcome;
  withHands.cards_data_list = std::move(hands);
  for (const Player& player : room_.Players()) {
    // The two who took part get the hands; everybody else learns just the outcome.
    const bool tookPart = &player == &winner || &player == &loser;
    room_.Send(player, {ClientMatchOpcodes::SideShowResult, tookPart ? withHands : outcome});
  }
}

void ThreeCardGame::WithdrawFromRound(int seat) {
  round_->Withdraw(seat);
  const auto& sideShow = round_->PendingSideShow();
  // While a side show is pending nobody is on turn, so the hand would stall if one of its two
  // players left. Closing it as refused passes the turn on. The leaver must still be found at the
  // seat, since AnswerSideShow looks up both players.
  if (sideShow && (sideShow->asker == seat || sideShow->asked == seat)) AnswerSideShow(false);
  AnnounceJokers();
}

std::optional<JokerCardData> ThreeCardGame::Jokers() const {
  // The table is tested first because round_ is empty until the first deal.
  if (!HandIsOnTable() || round_->Jokers().empty()) return std::nullopt;
  return JokerCardData{round_->Jokers()};
}

void ThreeCardGame::AnnounceJokers() {
  if (round_->Jokers() == announcedJokers_) return;
  announcedJokers_ = round_->Jokers();
  room_.SendToAll({ClientMatchOpcodes::JokerChanged, JokerCardData{announcedJokers_}});
}

TGameOverData ThreeCardGame::Result() {
  auto result = ResultRecord<TGameOverData>();
  result.joker_cards_data = Jokers();
  // Only the hands of players who have to show are revealed.
  for (const Player* player : ShownPlayers()) result.cards_data_list[player->id] = CardsOf(*player);
  return result;
}

void ThreeCardGame::SendResult() { room_.SendToAll({ClientMatchOpcodes::GameOver, Result()}); }

}  // namespace velmora::house
