/*
 * Holds the battle table's parts as members, constructed in the order of declaration. The battle's
 * own controllers reach one another through `parts`, while chat and gifts are the card table's
 * classes, joined to this table by battleTableSeats.
 */
#pragma once

#include <QObject>

#include "battle/BattleScene.h"
#include "battle/seats/BattleSeatController.h"
#include "battle/seats/BattleTableSeats.h"
#include "battle/session/BattleGameController.h"
#include "battle/session/BattleReconnectController.h"
#include "battle/table/BattleTableController.h"
#include "clubs/chat/ClubChatController.h"
#include "table/chat/ChatController.h"
#include "table/chat/ChatView.h"
#include "table/gifts/GiftController.h"

namespace velmora {

/// The battle table.
class TpBattleScene : public Component {
  Q_OBJECT

 public:
  TpBattleScene();

  /// First, because the others are constructed with it.
  const Battle::BattleScene parts;

  Battle::BattleGameController gameController{*this, parts};
  // Must stay above the reconnect controller, which is given its popupView.
  SUBVIEW(Battle::BattleTableController, tableController, parts)
  SUBVIEW(Battle::BattleSeatController, seatController, parts)
  SUBVIEW(Battle::BattleReconnectController, reConnectController, tableController.popupView)

  Battle::BattleTableSeats battleTableSeats{parts};
  // Below battleTableSeats and above the chat view, which keeps this controller's address.
  SUBVIEW(ChatController, chatController, battleTableSeats)
  SUBVIEW(ChatView, chatView, &chatController)
  SUBVIEW(ClubChatController, clubChatController)
  SUBVIEW(GiftController, giftController, battleTableSeats)

 private:
  /// Connects what the table asks of the clubs.
  void Awake() override;
};

}  // namespace velmora
