/*
 * Turns the messages that reach one seat into moves that are sent after a pause. Hear sorts a
 * message by its type, keeps the cards, jokers, board and pot that it brings, and puts the reply
 * on the clock. When the timer fires, the tactics functions plan from that kept state and the
 * result goes out through send_. A pending move is held in move_ and a pending remark in
 * smallTalk_, so the end of a hand can drop the one and still start the other.
 */
#include "house/tables/HousePlayer.h"

#include <algorithm>
#include <array>

#include "common/Opcodes.h"
#include "common/table/ChatMessageData.h"
#include "common/table/GiftData.h"
#include "common/table/SideShowData.h"
#include "house/rules/Timing.h"

namespace velmora::house {
namespace {

constexpr std::array kWinningLines{"Thank you!", "Lucky me.", "Good game.", "The cards like me today.", "Phew!"};
constexpr std::array kLosingLines{"Well played.", "Nice hand!", "So close.", "Next one is mine."};
/// Chai, coffee, ice cream and a rose.
constexpr std::array kFriendlyGifts{0, 1, 8, 10};

// Teen Patti names a single raise, so it serves as both the lowest and the highest here. The Poker
// Patti overload below has a figure for each.
ThreeCardOptions OptionsOf(const TeenpattiPlayerTurnInfo& info) {
  return {info.current_bet, info.raised_bet, info.raised_bet,  info.can_play,
          info.can_allin,   info.can_show,   info.can_sideshow};
}

ThreeCardOptions OptionsOf(const PokerPattiPlayerTurnInfo& info) {
  return {info.chaal_bet, info.raised_min_bet, info.raised_max_bet, info.can_chaal,
          info.can_allin, info.can_show,       info.can_sideshow};
}

// Lets an absent turn info stay absent, which is how OnCardsSeen knows that there is no turn to
// play.
template <class Info>
std::optional<ThreeCardOptions> OptionsOf(const std::optional<Info>& info) {
  return info ? std::optional(OptionsOf(*info)) : std::nullopt;
}

}  // namespace

HousePlayer::HousePlayer(const Player& self, const Room& room, TableType game, Clock& clock, Random& random, Send send)
    : self_(self), room_(room), game_(game), clock_(clock), random_(random), send_(std::move(send)) {}

void HousePlayer::Hear(const Message& message) {
  const auto onThreeCardTurn = [this](const auto& mine) {
    // The options are copied into the closure, because the play runs after Hear has returned and
    // the message may be gone by then.
    OnMyTurn(mine.turn_data.pot_amount, mine.turn_data.next_turn_timeout,
             [this, options = OptionsOf(mine.player_turn_info)] { PlayThreeCardTurn(options); });
  };
  const auto onThreeCardsSeen = [this](const auto& seen) {
    OnCardsSeen(seen.cards_data.cards_id_list, OptionsOf(seen.player_turn_info));
  };
  const auto onHandOver = [this](const auto& result) { OnHandOver(result.pot_winner_data); };

  message.If<TGameModeSelectionData>([this](const auto& selection) {
    // The dealer alone chooses the mode, and an empty list leaves nothing to choose from.
    if (selection.dealer_player_id != self_.id || selection.mode_list.empty()) return;
    const SelecetedGameMode choice{static_cast<int32_t>(random_.Pick(selection.mode_list))};
    move_ = clock_.After(ThinkingTime(), [this, choice] { send_(ServerMatchOpcodes::SetGameMode, ToJson(choice)); });
  });
  message.If<TGamePlayData>([this](const auto& play) { OnHandStarted(play.game_mode, play.joker_cards_data); });
  // The mode set here is what later makes Situation rate the hand by poker rules, with the board
  // instead of jokers.
  message.If<PGamePlayData>([this](const auto&) { OnHandStarted(GameMode::POKER, std::nullopt); });

  message.If<SeeCardCallbackDataTP>(onThreeCardsSeen);
  message.If<SeeCardCallbackDataPP>(onThreeCardsSeen);
  message.If<PokerCardData>([this](const auto& hole) { cards_ = hole.cards_id_list; });
  message.If<JokerCardData>([this](const auto& jokers) { jokers_ = jokers.joker_cards_list; });
  message.If<CommunityCardsData>([this](const auto& dealt) {
    // Adds to the board instead of replacing it: three cards and then one more make four.
    // OnHandStarted empties it again.
    board_.insert(board_.end(), dealt.community_cards_list.begin(), dealt.community_cards_list.end());
  });

  message.If<TeenpattiMyTurnData>(onThreeCardTurn);
  message.If<PokerPattiMyTurnData>(onThreeCardTurn);
  message.If<PokerMyTurnData>([this](const auto& mine) {
    OnMyTurn(mine.turn_data.pot_amount, mine.turn_data.next_turn_timeout,
             [this, options = mine.player_turn_info] { PlayPokerTurn(options); });
  });
  message.If<SideShowRequestedData>([this](const auto& question) {
    // The message names the player who is asked; a house player who merely hears of it stays
    // silent.
    if (question.sideshow_player_id != self_.id) return;
    const SideShowResponseData answer{tactics::AcceptsSideShow(*Situation().strength, random_)};
    move_ =
        clock_.After(ThinkingTime(), [this, answer] { send_(ServerMatchOpcodes::SideShowResponse, ToJson(answer)); });
  });

  message.If<TGameOverData>(onHandOver);
  message.If<PGameOverData>(onHandOver);
}

// Wipes what is left of the previous hand. Jokers that come with the start are taken over at once;
// otherwise the list is emptied and a later JokerCardData may fill it.
void HousePlayer::OnHandStarted(GameMode mode, const std::optional<JokerCardData>& jokers) {
  mode_ = mode;
  cards_.clear();
  board_.clear();
  jokers_ = jokers ? jokers->joker_cards_list : Cards{};
  turnsPlayed_ = 0;
}

// Options come along when the turn is still to be played. This is the second half of a turn in
// which PlayThreeCardTurn asked to see the cards, so it waits a fixed second instead of thinking
// anew.
void HousePlayer::OnCardsSeen(const Cards& cards, const std::optional<ThreeCardOptions>& options) {
  cards_ = cards;
  if (options) move_ = clock_.After(1s, [this, options] { PlayThreeCardTurn(*options); });
}

void HousePlayer::OnMyTurn(int64_t pot, int64_t deadline, std::function<void()> play) {
  pot_ = pot;
  // What remains until the deadline beyond one full turn is time still spent dealing. If kTurn
  // were 15 s, a deadline 18 s away would leave 3 s of dealing, and the move would come 4 to 6 s
  // from now. A nearer deadline gives a negative figure, which is raised to zero.
  const Duration dealing = std::max<Duration>((deadline - clock_.NowMs()) * 1ms - timing::kTurn, 0s);
  move_ = clock_.After(dealing + ThinkingTime(), std::move(play));
}

void HousePlayer::PlayThreeCardTurn(const ThreeCardOptions& options) {
  using Step = tactics::ThreeCardPlan::Step;
  const tactics::ThreeCardPlan plan = tactics::PlanThreeCardTurn(Situation(), options, random_);
  // Seeing the cards does not end the turn, so it is not counted in turnsPlayed_. The reply
  // arrives in OnCardsSeen, which plays on from there.
  if (plan.step == Step::SeeCards) return send_(ServerMatchOpcodes::SeeCards, "");
  ++turnsPlayed_;
  if (plan.step == Step::SideShow) return AskSideShow();
  SendThreeCardTurn(plan.turn);
}

void HousePlayer::SendThreeCardTurn(const PPTurnPlayedModel& turn) {
  using enum PPTurnActions;
  // Poker Patti takes the planned turn as it is. Teen Patti wants an amount and three flags
  // instead, so any action besides all-in, fold and show goes out with the three flags false.
  if (game_ == TableType::POKER_PATTI) return send_(ServerMatchOpcodes::TurnPlayed, ToJson(turn));
  const PPTurnActions action = turn.player_action;
  send_(ServerMatchOpcodes::TurnPlayed,
        ToJson(TpTurnPlayedModel{turn.raised_amount, action == ALLIN, action == FOLD, action == SHOW}));
}

void HousePlayer::AskSideShow() {
  std::vector<std::string> seen;
  for (const Player& other : room_.Players()) {
    // Compares addresses, so self_ has to be the very object that the room holds, not a copy of
    // it.
    if (&other != &self_ && other.state == PlayerState::PLAYING && other.seen) seen.push_back(other.id);
  }
  send_(ServerMatchOpcodes::SideShowRequest, ToJson(SideShowRequestData{random_.Pick(seen)}));
}

void HousePlayer::PlayPokerTurn(const PokerPlayerTurnInfo& options) {
  send_(ServerMatchOpcodes::TurnPlayed, ToJson(tactics::PlanPokerTurn(Situation(), options, random_)));
}

void HousePlayer::OnHandOver(const std::vector<PotWinnerData>& pots) {
  // A move still waiting belongs to the hand that has just ended and must not be sent into the
  // next one.
  move_.Reset();
  const Duration oncePaid = timing::Payout(0, false);
  // The first pot decides who celebrates. Somebody who won just a later pot is treated like the
  // others who stayed in, while one who packed says nothing.
  if (pots.front().winners_list.contains(self_.id)) {
    smallTalk_ = clock_.After(oncePaid, [this] { Celebrate(); });
  } else if (IsInHand() && random_.Chance(15)) {
    smallTalk_ = clock_.After(oncePaid, [this] { Say(random_.Pick(kLosingLines)); });
  }
}

void HousePlayer::Celebrate() {
  // One draw decides among exclusive moods: below 15 tips, 15 to 29 speaks, 30 to 35 sends a gift,
  // and from 36 up nothing happens. A draw of 20 speaks, one of 50 stays quiet.
  const int mood = random_.Below(100);
  if (mood < 15) {
    send_(ServerMatchOpcodes::TipDealer, "");
  } else if (mood < 30) {
    Say(random_.Pick(kWinningLines));
  } else if (mood < 36) {
    send_(ServerMatchOpcodes::SentGift, ToJson(GiftSendData{"", true, random_.Pick(kFriendlyGifts)}));
  }
}

void HousePlayer::Say(const std::string& line) {
  send_(ServerMatchOpcodes::SentChatMessage, ToJson(ChatMessageData{self_.name, self_.id, "", true, line}));
}

tactics::Situation HousePlayer::Situation() const {
  tactics::Situation now{self_.chips, pot_, turnsPlayed_};
  // Without cards the strength stays unset, which is how the planning can tell a blind hand from a
  // weak one.
  if (cards_.empty()) return now;
  now.strength = mode_ == GameMode::POKER ? tactics::PokerStrength(cards_, board_)
                                          : tactics::ThreeCardStrength(cards_, mode_, jokers_);
  return now;
}

// Gives 1 to 3 seconds; draws of 2600 and 1400 make 1.4 s.
Duration HousePlayer::ThinkingTime() {
  // The shorter of two draws: mostly brisk, now and then a ponder.
  return std::min(random_.Between(1000, 3000), random_.Between(1000, 3000)) * 1ms;
}

}  // namespace velmora::house
