/*
 * Holds the card table's controllers and views as members, so they live exactly as long as the
 * scene and are constructed in the order of declaration. Most take `parts`, a struct of references
 * to their siblings, and others take a sibling directly. The match list is the exception: it is a
 * reference to the view inside MatchListManager, which the Menu shows as well.
 */
#pragma once

#include <QObject>

#include "clubs/chat/ClubChatController.h"
#include "lobby/economy/VipView.h"
#include "lobby/friends/FriendsController.h"
#include "lobby/friends/RemoveFriendPopupView.h"
#include "lobby/tables/MatchListManager.h"
#include "table/LobbyRequests.h"
#include "table/TableScene.h"
#include "table/chat/ChatController.h"
#include "table/chat/ChatView.h"
#include "table/controls/BuyInView.h"
#include "table/controls/CardTableSeats.h"
#include "table/controls/PlayerActionView.h"
#include "table/controls/PokerPlayerActionView.h"
#include "table/gifts/GiftController.h"
#include "table/hud/ActivityLogController.h"
#include "table/hud/TableController.h"
#include "table/hud/VariationView.h"
#include "table/minigames/MiniGamesView.h"
#include "table/profile/UserInfoView.h"
#include "table/rounds/PokerController.h"
#include "table/rounds/TeenPattiController.h"
#include "table/rounds/TurnController.h"
#include "table/seats/SeatController.h"
#include "table/session/GameController.h"
#include "table/session/OtherTableController.h"
#include "table/session/ReConnectController.h"

namespace velmora {

/// The card table: Teen Patti, its variations, Poker Patti and Poker.
class GameScene : public Component {
  Q_OBJECT

 public:
  GameScene();

  // Declared even before `parts`, which makes it the one sibling there that is already constructed
  // when the others receive the struct.
  LobbyRequests lobby;
  /// First, because the others are constructed with it.
  const TableScene parts;

  // From here on, each constructor may keep `parts` but not call through it to a member declared
  // further down.
  GameController gameController{*this, parts};
  // Must stay above the reconnect controller, which is given this one's popupView, a member that
  // exists only once its owner has been constructed.
  SUBVIEW(TableController, tableController, parts)
  SUBVIEW(OtherTableController, otherTableController, parts)
  SUBVIEW(ReConnectController, reConnectController, tableController.popupView)
  SUBVIEW(VariationView, variationView, parts)
  ActivityLogController activityLogController{parts};

  SUBVIEW(SeatController, seatController, parts)
  TeenPattiController teenPattiController{*this, parts};
  PokerController pokerController{*this, parts};
  TurnController turnController{*this, parts};

  // One class serves two games: Teen Patti and Poker Patti each have an instance of their own,
  // with its own state. Poker has a separate class.
  SUBVIEW(PlayerActionView, teenPattiActionView, parts)
  SUBVIEW(PlayerActionView, pokerPattiActionView, parts)
  SUBVIEW(PokerPlayerActionView, pokerPlayerActionView, parts)
  SUBVIEW(BuyInView, buyinView, parts)
  SUBVIEW(MiniGamesView, miniGames, parts)
  CardTableSeats cardTableSeats{parts};
  // Chat and gifts take the seats through cardTableSeats, not the seat controller. The battle
  // table gives the same two classes its own seats object, so a change to them affects both
  // tables.
  SUBVIEW(ChatController, chatController, cardTableSeats)
  SUBVIEW(ChatView, chatView, &chatController)
  SUBVIEW(ClubChatController, clubChatController)
  SUBVIEW(GiftController, giftController, cardTableSeats)
  SUBVIEW(UserInfoView, userInfoView)
  SUBVIEW(RemoveFriendPopupView, removeFriendPopupView, userInfoView)
  SUBVIEW(FriendsController, friendsController, parts)

  SUBVIEW(VipView, vipView)
  EXPOSE(matchListingView)
  MatchListingView& matchListingView = MatchListManager::Instance().matchListingView;

 private:
  /// Connects what the table asks of the lobby and the clubs.
  void Awake() override;
};

}  // namespace velmora
