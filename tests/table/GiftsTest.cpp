/*
 * Checks sending gifts and showing them at the seats. Outgoing gifts are read under code 140;
 * deliveries come in as 651 and the answer to the sender as 650. A gift to another seat flies
 * there first, so the tests let time pass before they look.
 */
#include <gmock/gmock.h>

#include "support/ScriptedTable.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class GiftsTest : public ScriptedTable {
 protected:
  void SetUp() override {
    // Two groups of three and four gifts share one running index: the second group covers 3 to 6,
    // so its last gift, the egg, is 6.
    Enter({.state = GameState::WAITING,
           .players = {{"me", 0, PlayerState::SITTING}, ravi},
           .more = R"("gifts_model":{"gifts":[{"giftType":[{"price":1},{"price":2},{"price":3}]},)"
                   R"({"giftType":[{"price":4},{"price":5},{"price":6},{"price":7}]}]})"});
  }

  void Deliver(const std::string& sender, const std::string& receivers, int giftId) {
    Receive(651, fmt::format(R"({{"sender_player_id":"{}","receivers_player_id":[{}],"gift_id":{}}})", sender,
                             receivers, giftId));
  }

  void RaviLeaves() {
    Receive(511, fmt::format(R"({{"seat_model_list":{{"1":{{"seat_no":1,"seat_state":0}}}},{}}})", PlayerList({ravi})));
  }

  static const std::string& GiftAt(int seatNo) {
    return Scene().seatController.GetSeatView(seatNo)->giftAnchor.Picture();
  }

  TestPlayer ravi{"Ravi", 1, PlayerState::SITTING};
};

TEST_F(GiftsTest, SendsTheFlatIndexToTheChosenSeatOrToAll) {
  Scene().giftController.SetGiftReceiver(1);
  for (const char* control :
       {"nextGiftsBtn", "🥚", "sendGiftButton", "toggleButton", "sendGiftButton", "toggleButton"}) {
    player.Tap(control);
  }
  // The chosen receiver is gone, so the request carries an empty id and must not turn into a gift
  // for all.
  RaviLeaves();
  player.Tap("sendGiftButton");
  EXPECT_THAT(server.Sent(140), ElementsAre(R"({"receiver_player_id":"Ravi","send_to_all":false,"gift_id":6})",
                                            R"({"receiver_player_id":"","send_to_all":true,"gift_id":6})",
                                            R"({"receiver_player_id":"","send_to_all":false,"gift_id":6})"));

  Scene().giftController.SetGiftReceiver(0);
  EXPECT_FALSE(player.CanTap("sendGiftButton"));
}

TEST_F(GiftsTest, TheNewestGiftStaysAndABadOneShowsNothing) {
  Deliver("me", R"("me","Ravi","nobody")", 0);
  EXPECT_EQ(GiftAt(0), "🍵");
  // Nothing is at Ravi's seat yet because the gift is still on its way, whereas the sender's own
  // shows at once.
  EXPECT_EQ(GiftAt(1), "");
  Deliver("me", R"("Ravi")", 10);
  for (const int unknown : {-1, 15}) Deliver("me", R"("me","Ravi")", unknown);
  // A failed answer shows no gift, but its chip count still becomes the wallet.
  Receive(650, R"({"error_code":2,"c_chips":40,"gift_received_data":{"receivers_player_id":["me"],"gift_id":3}})");
  Pass(1500ms);
  EXPECT_EQ(GiftAt(0), "🍵");
  EXPECT_EQ(GiftAt(1), "🌹");
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 40);

  Deliver("me", R"("Ravi")", 5);
  // The seat empties during the flight, and the landing gift must not appear there.
  RaviLeaves();
  Pass(2s);
  EXPECT_EQ(GiftAt(1), "");
}

}  // namespace
}  // namespace velmora
