#pragma once

namespace velmora {

class ActivityLogController;
class BuyInView;
class ChatController;
class GameController;
class GiftController;
class MiniGamesView;
class OtherTableController;
class PlayerActionView;
class PokerController;
class PokerPlayerActionView;
class SeatController;
class TableController;
class TeenPattiController;
class TurnController;
class UserInfoView;
class VariationView;
struct LobbyRequests;

/// How the parts of the Game scene find each other. The scene fills it in before any of them exists, so a constructor
/// may only store it.
struct TableScene {
  GameController& gameController;
  TableController& tableController;
  OtherTableController& otherTableController;
  ActivityLogController& activityLogController;
  VariationView& variationView;

  SeatController& seatController;
  TeenPattiController& teenPattiController;
  PokerController& pokerController;
  TurnController& turnController;

  PlayerActionView& teenPattiActionView;
  PlayerActionView& pokerPattiActionView;
  PokerPlayerActionView& pokerPlayerActionView;
  BuyInView& buyinView;
  ChatController& chatController;
  GiftController& giftController;
  MiniGamesView& miniGames;
  UserInfoView& userInfoView;

  LobbyRequests& lobby;
};

}  // namespace velmora
