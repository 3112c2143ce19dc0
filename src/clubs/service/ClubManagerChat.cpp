/*
 * Joins the club's chat channel, sends messages to it and keeps its history. JoinClubChat sets
 * clubChatChannel, which sending and listing both need, so a join has to succeed first. A history
 * reply replaces clubChatMessagesList and then raises an event, while AppendChatMessage adds
 * single messages to the same list. Failures to join or send are caught here and come back as
 * nullopt or an Error; a failed fetch raises an event.
 */
#include <stdexcept>

#include "clubs/service/ClubManager.h"
#include "core/session/HalvexSessionManager.h"

namespace velmora {
namespace {

constexpr auto kNoClub = "you are not in any club";

// An entry whose content can't be read as a ClubChatMessage is skipped, so one odd message doesn't
// cost the rest of the history. The others keep their order.
std::vector<ClubChatMessageData> ReadableMessages(const link::ChannelMessageList& history) {
  std::vector<ClubChatMessageData> messages;
  for (const link::ChannelMessage& entry : history.messages) {
    if (auto message = TryFromJson<ClubChatMessage>(entry.content)) messages.push_back({*message, entry.message_id});
  }
  return messages;
}

}  // namespace

Task<> ClubManager::JoinAndListClubChat() {
  // A failed join gives nullopt, not an exception, so the listing below still runs. It returns at
  // once if no channel is held, or reads the one from an earlier join.
  co_await JoinClubChat();
  ListClubChatHistory();
}

Task<std::optional<link::Channel>> ClubManager::JoinClubChat(std::string groupId) {
  constexpr auto tag = "CM/JoinClubChat";
  try {
    groupId = ResolveClubId(groupId);
    if (groupId.empty()) throw std::runtime_error(kNoClub);
    const link::Channel channel = co_await session_._Socket().JoinChannel(groupId, link::ChannelType::Group,
                                                                          /*persistent=*/true, /*hidden=*/false);
    // The club may have been left while the join was under way.
    if (!IsMyClub(groupId)) throw std::runtime_error(kNoClub);
    // Set only after the check above, so a failed or outdated join leaves the previous channel as
    // it was.
    clubChatChannel = channel;
    Log("[{0}] : Joined club chat successfully.", tag);
    co_return channel;
  } catch (...) {
    const Error error = Error::Current();
    LogError("[{0}] : Can't join club chat. Error message = {1}, StackTrace = {2}", tag, error.Message(), error);
    co_return std::nullopt;
  }
}

Task<Error> ClubManager::SendMessageToClubChat(std::string message) {
  try {
    if (!clubChatChannel) throw std::runtime_error(kNoClub);
    co_await session_._Socket().WriteChannelMessage(clubChatChannel->channel_id, message);
    co_return Error();
  } catch (...) {
    const Error error = Error::Current();
    LogError("[{0}] : Can't send message to club channel. Error message = {1}, StackTrace = {2}",
             "CM/SendMessageToClubChat", error.Message(), error);
    co_return error;
  }
}

void ClubManager::ListClubChatHistory(int messageCount, const std::string& nextCursor) {
  if (!clubChatChannel) return;
  // The id is copied because clubChatChannel may be reset or replaced before the reply arrives.
  const std::string channelId = clubChatChannel->channel_id;
  const auto store = [this, channelId](const link::ChannelMessageList& history) {
    // A reply for a channel that is no longer the current one is dropped without an event, so old
    // messages can't replace those of a newer club.
    if (channelId != ChatChannelId()) return;
    clubChatMessagesList = ReadableMessages(history);
    OnClubChatHistoryFetchSuccess.Raise();
  };
  const auto fail = [this](const Error& error) {
    LogError("[{0}] : Can't fetch message history for club channel. Error message = {1}, StackTrace = {2}",
             "CM/ListClubChatHistory", error.Message(), error);
    OnClubChatHistoryFetchFailure.Raise();
  };
  Run(ServerCall(session_._Client().ListChannelMessages(session_._Session(), channelId, messageCount, /*forward=*/true,
                                                        nextCursor),
                 store, fail));
}

std::string ClubManager::ChatChannelId() const { return clubChatChannel ? clubChatChannel->channel_id : std::string(); }

void ClubManager::AppendChatMessage(const ClubChatMessageData& message) {
  // While no list is held the message is dropped, rather than starting a list that lacks the
  // earlier ones.
  if (clubChatMessagesList) clubChatMessagesList->push_back(message);
}

}  // namespace velmora
