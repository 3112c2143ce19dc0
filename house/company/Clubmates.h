#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ClubChatMessage.h"
#include "house/accounts/Account.h"
#include "house/clubs/Clubs.h"
#include "house/company/Agenda.h"
#include "house/rules/Random.h"

namespace velmora::house {

class House;

/// House players in clubs: they let people into theirs, join those that people found, chat a little, and ask for and
/// give chips.
class Clubmates {
 public:
  Clubmates(House& house, std::optional<uint64_t> seed);

 private:
  void OnConnected(const std::string& personId);
  void OnEntered(const Place& place);
  void OnFounded(const std::string& clubId);
  void OnInvited(const std::string& userId, const std::string& clubId);
  void OnWritten(const std::string& clubId, const ClubChatMessageData& written);
  void OnDonated(const std::string& donorId, const std::string& receiverId);

  void Approve(const std::string& personId);
  void SendApplicant(const std::string& clubId);
  /// Sees to it that the person has somebody to donate to.
  void AskForChips(const std::string& personId);
  void Say(const Account& speaker, const std::string& text, ChatType type = ChatType::TEXT);
  void SomebodySays(const std::string& clubId, const std::string& text);
  /// In random order.
  std::vector<Account> HouseMembersOf(const std::string& clubId);

  House& house_;
  /// Not the dealer's, so that chat does not change what a seed deals.
  Random random_;
  Agenda agenda_;
  /// By club, when a person's line will next get an answer.
  std::map<std::string, Duration> quietUntil_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace velmora::house
