/*
 * Serves club channels: members join, leave, write and page back through what was written. A
 * message is checked, stored, pushed to the members and only then announced through OnWritten.
 * `left_` holds the users who want no pushes; it is kept by user, not by club, and has no effect
 * on the history.
 */
#include "house/clubs/ClubChat.h"

#include "common/clubs/GroupErrors.h"
#include "house/Prices.h"
#include "house/server/Bounds.h"
#include "house/storage/Unique.h"
#include "platform/link/Frames.h"
#include "platform/link/SocketRecords.h"

namespace velmora::house {
namespace {

constexpr int kMaxTextLength = 500;
constexpr int kMessagesKept = 500;

bool IsValid(const ClubChatMessage& message) {
  // A request must carry exactly the fixed amount, so Write can store that constant and need not
  // parse the text again. Text that is no number compares unequal.
  if (message.type == ChatType::DONATION) return ParseInteger(message.msg) == kDonation;
  return (message.type == ChatType::TEXT || message.type == ChatType::EMOJI) && !message.msg.empty() &&
         Fits(message.msg, kMaxTextLength);
}

}  // namespace

ClubChat::ClubChat(Services& services, const Donations& donations) : services_(services), donations_(donations) {
  Operations& socket = services.socketOperations;
  socket.Add<link::JoinChannelRequest>([this](const Account& caller, const auto& request) {
    if (request.type != link::ChannelType::Group) throw Refusal("Only clubs have channels.");
    RequireMember(caller, request.target);
    left_.erase(caller.id);
    return link::Channel{request.target};
  });
  socket.Add<link::LeaveChannelRequest>([this](const Account& caller, const auto& request) {
    // As `left_` names no club, leaving the channel of a club one is not in must not silence one's
    // own.
    if (IsClubMember(services_.clubs.StateIn(request.channel_id, caller.id))) left_.insert(caller.id);
  });
  socket.Add<link::WriteChannelRequest>([this](const Account& caller, const auto& request) {
    return link::ChannelMessageAck{Write(caller, request.channel_id, FromJson<ClubChatMessage>(request.content))};
  });
  services.httpOperations.Add<link::ChannelHistoryRequest>(std::bind_front(&ClubChat::History, this));
}

std::string ClubChat::Write(const Account& caller, const std::string& clubId, ClubChatMessage message) {
  RequireMember(caller, clubId);
  if (message.sId != caller.id) throw PermissionDenied();
  if (!IsValid(message)) throw Refusal("Invalid message.");
  // Overwrites whatever name the client sent, so members see the one on the account.
  message.sName = caller.name;

  const link::ChannelMessage written{clubId, NewId(), 0, caller.id, ToJson(message)};
  // Storing comes before pushing, since it throws when the sender's requests are used up, and then
  // nobody may see the message.
  Store(written, message.type == ChatType::DONATION ? kDonation : 0);
  const std::string frame = link::EventFrame(link::ChannelMessageEvent{written});
  for (const Place& place : services_.clubs.PlacesIn(clubId)) {
    if (IsClubMember(place.state) && !left_.contains(place.userId)) services_.connections.Push(place.userId, frame);
  }
  OnWritten.Raise(clubId, {message, written.message_id});
  return written.message_id;
}

link::ChannelMessageList ClubChat::History(const Account& caller, const link::ChannelHistoryRequest& request) const {
  RequireMember(caller, request.channel_id);
  // The cursor is the row number of the oldest message already read; without one, reading starts
  // at the newest.
  const auto before = request.cursor.empty() ? INT64_MAX : ParseInteger(request.cursor);
  if (!before) throw Refusal("Invalid cursor.");

  // The newest page comes first in either order: the client asks for one page only.
  link::ChannelMessageList page;
  int64_t oldest = 0;
  for (auto& row : services_.database.Query("SELECT rowid, asked_chips, id, sender_id, content FROM messages WHERE "
                                            "club_id = ? AND rowid < ? ORDER BY rowid DESC",
                                            request.channel_id, *before)) {
    // Tested on the row after a full page, so a cursor is given only if older rows exist. With a
    // page size of 2 and rows 9, 8 and 7, the page holds 9 and 8, and the cursor 8 makes the next
    // one start at 7. Requests skipped below do not count towards the size, so a following page
    // can turn out empty.
    if (std::ssize(page.messages) == PageSize(request.limit)) {
      page.cursor = std::to_string(oldest);
      break;
    }
    oldest = row.Number();
    const bool isRequest = row.Flag();
    // Braces evaluate from left to right, so the three reads take id, sender and content in the
    // order of the SELECT.
    link::ChannelMessage message{request.channel_id, row.Text(), 0, row.Text(), row.Text()};
    // The client would show a Donate button that can only fail.
    if (isRequest && !donations_.IsOpen(message.message_id, caller.id)) continue;
    page.messages.push_back(std::move(message));
  }
  if (request.forward) std::ranges::reverse(page.messages);
  return page;
}

void ClubChat::Store(const link::ChannelMessage& message, int64_t askedChips) {
  Database& database = services_.database;
  database.Atomically([&] {
    // Shares the transaction with the insert, so a refusal stores nothing.
    if (askedChips > 0 && !services_.allowances.Use(message.sender_id, kDonationRequests)) {
      throw Refusal(GroupErrors::RequestLimitReached);
    }
    database.Run("INSERT INTO messages VALUES (?, ?, ?, ?, ?, ?)", message.message_id, message.channel_id,
                 message.sender_id, message.content, askedChips, services_.clock.NowMs());
    // Skips the club's newest 500 rows and deletes the rest, where -1 means no limit: the 501st
    // message pushes out the first.
    database.Run(R"(DELETE FROM messages WHERE rowid IN
                      (SELECT rowid FROM messages WHERE club_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                 message.channel_id, kMessagesKept);
  });
}

void ClubChat::RequireMember(const Account& caller, const std::string& clubId) const {
  if (!IsClubMember(services_.clubs.StateIn(clubId, caller.id))) throw PermissionDenied();
}

}  // namespace velmora::house
