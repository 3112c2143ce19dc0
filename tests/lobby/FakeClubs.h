/*
 * Records the club actions that the lobby views ask for, in order, so that a test can compare the
 * whole list.
 */
#pragma once

#include <string>
#include <vector>

#include "lobby/ClubServices.h"

namespace velmora {

struct FakeClubs : ClubServices {
  bool CanSendNotice() const override { return isOfficer; }
  void OpenComposer() override { calls.push_back("compose"); }
  void JoinClub(const std::string& clubId) override { calls.push_back("join " + clubId); }
  void ReloadChatHistory() override { calls.push_back("history"); }
  // Knows a single key and answers any other with an empty string.
  std::string GetClubAvatar(const std::string& key) const override {
    return key == "club_avatar_3" ? "qrc:/assets/crests/crest_3.svg" : "";
  }

  // Tests may change this midway; CanSendNotice reads it afresh on each call.
  bool isOfficer = false;
  std::vector<std::string> calls;
};

}  // namespace velmora
