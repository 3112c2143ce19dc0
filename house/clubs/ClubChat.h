#pragma once

#include <set>
#include <string>

#include "common/ClubChatMessage.h"
#include "house/clubs/Donations.h"
#include "platform/link/HttpRecords.h"

namespace velmora::house {

/// Each club's channel, for its members alone; its id is the club's. Donation requests are messages in it.
class ClubChat {
 public:
  ClubChat(Services& services, const Donations& donations);

  /// Returns the message's id.
  std::string Write(const Account& caller, const std::string& clubId, ClubChatMessage message);

  /// Carries the club's id and the message.
  Event<std::string, ClubChatMessageData> OnWritten;

 private:
  link::ChannelMessageList History(const Account& caller, const link::ChannelHistoryRequest& request) const;
  void Store(const link::ChannelMessage& message, int64_t askedChips);
  void RequireMember(const Account& caller, const std::string& clubId) const;

  Services& services_;
  const Donations& donations_;
  /// Every other member who is online hears the channel, because clients do not join again after a reconnect at a table
  /// or a demotion.
  std::set<std::string> left_;
};

}  // namespace velmora::house
