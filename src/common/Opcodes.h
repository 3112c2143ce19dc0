/*
 * Numbers the messages that client and match exchange, with one namespace for each direction. Both
 * ends must agree on every value, so changing one here alone breaks that message.
 */
#pragma once

namespace velmora {

/// Messages that the client sends to a match. docs/protocol-tables.md gives their bodies.
namespace ServerMatchOpcodes {
// All of these are plain int constants, so the compiler accepts one from the wrong namespace
// without complaint.
constexpr int KillCurrentMatch = 20;
constexpr int LeaveCurrentMatch = 50;
constexpr int FetchGameState = 90;
constexpr int SitOnSeat = 100;
constexpr int StandUpFromSeat = 101;
constexpr int SeeCards = 110;
constexpr int UpdateBuyInAmount = 120;
constexpr int TipDealer = 130;
constexpr int SentGift = 140;
constexpr int SentChatMessage = 150;
constexpr int TurnPlayed = 200;
constexpr int UpdateAutoActions = 205;
constexpr int SideShowRequest = 210;
constexpr int SideShowResponse = 220;
constexpr int SetGameMode = 250;
constexpr int MiniGameHighLowRequest = 300;
constexpr int MiniGameSlotRequest = 310;
constexpr int SlotJackPotRequest = 311;
constexpr int UpdateTurnCards = 400;
}  // namespace ServerMatchOpcodes

/// Messages that a match sends to the client.
namespace ClientMatchOpcodes {
// Values in this direction start at 500, above the highest one that the client sends, 400, so no
// number is used both ways.
constexpr int TableJoin = 500;
constexpr int PlayerJoined = 510;
constexpr int PlayerLeft = 511;
// A reply's number can't be worked out from its request's: SitOnSeat is 100 and this is 520, but
// SeeCards is 110 and SeeCardsCallback 620.
constexpr int SitOnSeatCallback = 520;
constexpr int SeatUpdate = 521;
constexpr int StandUpCallback = 522;
constexpr int GameWaiting = 600;
// ServerNotificationCode also has a 601, FRIEND_INVITED_TO_GAME. The two sets are separate, so a
// bare number means nothing until its set is known.
constexpr int GameReady = 601;
constexpr int GameModeSelection = 602;
constexpr int GamePlay = 603;
constexpr int GameOver = 604;
constexpr int RoundOver = 605;
constexpr int SeeCardsCallback = 620;
constexpr int PlayerCardsSeen = 621;
constexpr int UpdateBuyInAmountCallback = 630;
constexpr int UpdatedBuyInAmount = 631;
constexpr int TipDealerCallback = 640;
constexpr int TippedDealer = 641;
constexpr int GiftSentCallback = 650;
constexpr int GiftReceived = 651;
constexpr int ChatMessage = 660;
constexpr int TurnPlayedCallback = 700;
constexpr int Turn = 701;
constexpr int MyTurn = 702;
constexpr int UpdatedAutoActions = 705;
constexpr int SideShowAsked = 710;
constexpr int SideShowResult = 711;
constexpr int JokerChanged = 750;
constexpr int CommunityCardsDealt = 800;
constexpr int HighLowResponse = 900;
constexpr int SlotResponse = 910;
constexpr int SlotJackpotResponse = 911;
constexpr int LeftCurrentMatch = 1000;
constexpr int NotAllowedToJoinTable = 1500;
constexpr int NotAbleToJoinVipTable = 1501;
constexpr int BattleCardsUpdated = 1600;
constexpr int MatchTerminate = 2000;
}  // namespace ClientMatchOpcodes

}  // namespace velmora
