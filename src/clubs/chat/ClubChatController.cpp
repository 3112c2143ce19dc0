/*
 * Feeds the club chat page from two sources, the stored history and the live channel, and both end
 * in Show, which sorts each entry into a donation row, a sent bubble or a received one. A history
 * fetch or a cleanup rebuilds the page from ClubManager's list. Sending adds the bubble first and
 * marks it as failed later if the server refuses the message.
 */
#include "clubs/chat/ClubChatController.h"

#include "clubs/service/ClubManager.h"
#include "core/session/HalvexSessionManager.h"
#include "core/state/CustomGameManager.h"

namespace velmora {
namespace {

constexpr auto kSendTag = "ClubChatController/SendClubChatMessage";

bool IsMine(const ClubChatMessage& message) { return message.sId == CustomGameManager::Instance().UserId(); }

}  // namespace

void ClubChatController::OnEnable() {
  Listen(HalvexSessionManager::Instance().OnChannelMessageReceived, &ClubChatController::OnChannelMessageReceived);
  Listen(ClubManager::Instance().OnClubChatHistoryFetchSuccess, &ClubChatController::PopulateHistory);
  // Cleaned data takes the same path as fetched history: with the list gone, the rebuild leaves
  // the page empty and reports the chat as unavailable.
  Listen(ClubManager::Instance().OnClubDataCleaned, &ClubChatController::PopulateHistory);
}

bool ClubChatController::IsClubMember() const { return ClubManager::Instance().HasJoinedClub(); }

void ClubChatController::OnOpenChatClick() { ClubManager::Instance().ListClubChatHistory(); }

void ClubChatController::PopulateHistory() {
  // Both lists are emptied before refilling, or each new fetch would add the same entries again.
  donationController.ClearDonationsView();
  chatMessagesList.Clear();
  const auto& messages = ClubManager::Instance().clubChatMessagesList;
  if (messages) {
    for (const ClubChatMessageData& entry : *messages) Show(entry);
  }
  // An absent list and an empty one differ. Absent raises false for both events, while empty
  // raises no badge but still reports a chat that can be opened.
  OnChatNotification.Raise(messages && !messages->empty());
  OnChatAvailable.Raise(messages.has_value());
}

void ClubChatController::OnChannelMessageReceived(const ChannelMessageRecievedEventArgs& eArgs) {
  const link::ChannelMessage& received = eArgs.message;
  Log("[{0}] : Received message : {1}.", "ClubChatController/OnChannelMessageReceived", received.content);
  const auto& channel = ClubManager::Instance().clubChatChannel;
  // Messages of other channels arrive on the same event, and without a joined club channel there
  // is nothing to match them against.
  if (!channel || channel->channel_id != received.channel_id) return;

  const auto message = FromJson<ClubChatMessage>(received.content);
  // The player's own words got their bubble when they were sent.
  if (message.type == ChatType::DONATION || !IsMine(message)) Show({message, received.message_id});
  OnChatNotification.Raise(true);
}

void ClubChatController::Show(const ClubChatMessageData& entry) {
  const ClubChatMessage& message = entry.message;
  if (message.type == ChatType::DONATION) {
    donationController.PopulateDonationChat(entry);
  } else if (IsMine(message)) {
    chatMessagesList.AddSent(message.msg, message.type);
  } else {
    chatMessagesList.AddReceived(message.sName, message.msg, message.type);
  }
}

void ClubChatController::SendClubChatMessage(const std::string& chatMessage, ChatType chatType) {
  const UserData& me = CustomGameManager::Instance().User();
  const std::string json = ToJson(ClubChatMessage{chatType, chatMessage, me.display_name, me.userid});
  Log("[{0}] : Sending ClubChat Message : {1}.", kSendTag, json);
  // AddSent runs before the send starts, so the bubble is on screen at once and the coroutine can
  // find it again.
  Run(Send(json, chatMessagesList.AddSent(chatMessage, chatType)));
  emit messageSent();
}

// The text is taken by value because the coroutine outlives the caller's string. The QPointer
// turns null if the bubble is destroyed during the wait, as a rebuild of the list may do.
Task<> ClubChatController::Send(std::string json, QPointer<ChatItemView> bubble) {
  // The awaited result is an error, so true means that the send failed.
  if (co_await ClubManager::Instance().SendMessageToClubChat(json)) {
    LogError("[{0}] : Error in Sending ClubChat Message.", kSendTag);
    if (bubble) bubble->MarkFailed();
  } else {
    Log("[{0}] : Successfully sent the club chat message.", kSendTag);
  }
}

}  // namespace velmora
