/*
 * Turns the player's actions into requests to the table. The public senders pair an opcode with
 * their data as JSON and pass both to Send, which adds the match id that Start stored in gameModel
 * and gives them to the match handler. Nothing is returned: the send result comes back through the
 * OnMatchDataSend events, and the table's answer as a message.
 */
#include "core/session/HalvexSessionManager.h"
#include "table/session/GameController.h"

namespace velmora {

using namespace ServerMatchOpcodes;

// Callers pass __func__, the bare method name, which fills both places in the log: SendSeeCards
// gives "[GameController/SendSeeCards] : Client Sending Data = SendSeeCards". The body is not
// logged here.
void GameController::Send(const char* sender, int opcode, const std::string& body) const {
  Log("[GameController/{0}] : Client Sending Data = {0}", sender);
  HalvexSessionManager::Instance().gameMatchHandler.SendMatchData(gameModel.match_id, body, opcode);
}

void GameController::SendSitOnSeat(const SitOnSeatModel& request) { Send(__func__, SitOnSeat, ToJson(request)); }

void GameController::SendStandUp() { Send(__func__, StandUpFromSeat); }

void GameController::SendSeeCards() { Send(__func__, SeeCards); }

void GameController::SendUpdateBuyInAmount(const BuyInModel& request) {
  Send(__func__, UpdateBuyInAmount, ToJson(request));
}

void GameController::SendDealerTipMessage() { Send(__func__, TipDealer); }

void GameController::SendGift(const GiftSendData& gift) { Send(__func__, SentGift, ToJson(gift)); }

void GameController::SendChatMessage(const ChatMessageData& message) {
  Send(__func__, SentChatMessage, ToJson(message));
}

// Both overloads and SendPokerTurnData share the TurnPlayed opcode; what differs is the record
// that becomes the body.
void GameController::SendTurnData(const TpTurnPlayedModel& turn) { Send(__func__, TurnPlayed, ToJson(turn)); }

void GameController::SendTurnData(const PPTurnPlayedModel& turn) { Send(__func__, TurnPlayed, ToJson(turn)); }

void GameController::SendPokerTurnData(const PokerTurnPlayedModel& turn) { Send(__func__, TurnPlayed, ToJson(turn)); }

void GameController::SendPlayerAutoActionsUpdate(const PlayerAutoActions& actions) {
  Send(__func__, UpdateAutoActions, ToJson(actions));
}

void GameController::SendSideShowRequest(const SideShowRequestData& request) {
  Send(__func__, SideShowRequest, ToJson(request));
}

void GameController::SendSideShowResponse(const SideShowResponseData& response) {
  Send(__func__, SideShowResponse, ToJson(response));
}

void GameController::SendGameModeSelectedData(const SelecetedGameMode& choice) {
  Send(__func__, SetGameMode, ToJson(choice));
}

void GameController::SendHighLowRequestData(const HighLowRequest& request) {
  Send(__func__, MiniGameHighLowRequest, ToJson(request));
}

void GameController::SendSlotRequestData(const SlotRequestModel& request) {
  Send(__func__, MiniGameSlotRequest, ToJson(request));
}

// Has no data to send, but passes an empty JSON object where SendStandUp and its like pass no
// body.
void GameController::SendSlotJackPotRequestData() { Send(__func__, SlotJackPotRequest, "{}"); }

}  // namespace velmora
