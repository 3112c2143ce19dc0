#pragma once

#include "platform/engine/Clock.h"

/// The pace of a table. The client's animations run at fixed speeds and it never says when one has ended, so the house
/// has to know how long they take.
namespace velmora::house::timing {

constexpr Duration kReady = 5s;
constexpr Duration kTurn = 20s;
constexpr Duration kSideShowAnswer = 10s;
constexpr Duration kModeChoice = 10s;
/// For a player whose connection has dropped.
constexpr Duration kSeatKept = 60s;

/// Boots or blinds fly, cards are dealt, seats take their playing look.
constexpr Duration ThreeCardDeal(int players) { return 3520ms + players * 100ms; }
constexpr Duration PokerDeal(int players) { return 3s + players * 100ms; }

/// The winners are paid, with time to spare for reading the hands that were shown.
constexpr Duration Payout(int pots, bool showdown) { return 2700ms + pots * 500ms + (showdown ? 2s : 500ms); }

/// The two players of a side show look at each other's cards for four seconds.
constexpr Duration kSideShowCards = 4200ms;
/// The slot machine's reels roll and settle.
constexpr Duration kSlotSpin = 4200ms;

constexpr Duration kArranging = 20s;
/// The four hands of a battle round lie open before the pot is paid.
constexpr Duration kBattleShow = 1500ms;
/// The client pays a battle's pot in 3.4 s, and then announces the next round.
constexpr Duration kBattlePayout = 4500ms;
/// After the last pot the client stays this long before it goes back to the Menu.
constexpr Duration kBattleFarewell = 4500ms;
/// Lets the client's countdown run out first, or it would overwrite the text that follows it.
constexpr Duration kClockSlack = 250ms;

/// Lets one thing be noticed before the next happens.
constexpr Duration kBeat = 800ms;

}  // namespace velmora::house::timing
