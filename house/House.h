#pragma once

#include <memory>
#include <optional>
#include <string>

#include "house/Services.h"
#include "house/accounts/Profiles.h"
#include "house/accounts/Sessions.h"
#include "house/battle/Battles.h"
#include "house/chips/Boards.h"
#include "house/clubs/ClubChat.h"
#include "house/clubs/ClubForm.h"
#include "house/clubs/ClubNotices.h"
#include "house/clubs/Donations.h"
#include "house/clubs/Membership.h"
#include "house/company/LobbyCompany.h"
#include "house/economy/DailyBonus.h"
#include "house/economy/Offers.h"
#include "house/server/Configuration.h"
#include "house/server/HttpApi.h"
#include "house/social/Friends.h"
#include "house/social/Invitations.h"
#include "house/tables/Tables.h"

namespace velmora::house {

class Listener;

struct Options {
  /// Without one, the data lives in memory.
  std::string dataDir;
  /// Without one, the house opens no port and is reached through `api` and a `SocketSession` alone.
  std::string listen = "127.0.0.1";
  /// 0 picks a free one.
  uint16_t port = 0;
  /// Makes the deals repeatable.
  std::optional<uint64_t> seed;
};

/// The practice server, put together. Each part registers the operations and procedures that it answers.
class House : public Services {
 public:
  /// Throws if it cannot use the folder or the port.
  House(Clock& time, const Options& options);
  ~House();

  /// Only for a house that listens.
  std::string LaunchConfigUrl() const;

  Configuration configuration{settings};
  Sessions sessions{*this};
  HttpApi api{*this, configuration, sessions};
  Profiles profiles{*this};
  Tables tables{*this};
  Battles battles{*this};
  DailyBonus dailyBonus{*this};
  Offers offers{*this};
  Boards boards{*this};
  Friends friends{*this, profiles};
  Invitations invitations{*this, friends};
  Membership membership{*this, profiles};
  ClubForm clubForm{*this};
  ClubNotices clubNotices{*this, membership, friends};
  Donations donations{*this};
  ClubChat clubChat{*this, donations};
  /// Reset it, and the house's players keep to the tables.
  std::unique_ptr<LobbyCompany> company;

 private:
  /// Last, so that the games are still there to hear of the dropped connections.
  std::unique_ptr<Listener> listener_;
};

}  // namespace velmora::house
