#pragma once

#include <string>
#include <vector>

#include "app/scenes/MenuScene.h"
#include "clubs/service/ClubManager.h"
#include "support/ScriptedGame.h"

namespace velmora {

/// The Menu on a scripted server that knows the closed club "g1", LOTUS, with the chat channel "ch1".
class ClubsFixture : public ScriptedGame {
 protected:
  ClubsFixture() {
    ScriptAccount(R"({"c_chips":100000,"level":2,"h_won":5,"is_vip":true})");
    for (const char* list : {"notifications.list", "leaderboard.list", "channel.history"}) server.On(list).Reply();
    server.On("channel.join").Reply(R"({"channel_id":"ch1"})");
    server.OnRpc("send_notifications_to_users").Reply();
  }

  /// A group record, with `more` as its further members.
  static std::string Group(const std::string& id, const std::string& metadata = "{}",
                           const std::string& more = R"("edge_count":3,"max_count":10)") {
    return fmt::format(R"({{"id":"{}","name":"LOTUS","metadata":{},{}}})", id, QuoteJson(metadata), more);
  }
  /// An entry of a member list or of a friend list; the name serves as id too.
  static std::string Person(const std::string& name, int state) {
    return fmt::format(R"({{"user":{{"id":"{0}","username":"{0}","display_name":"{0}"}},"state":{1}}})", name, state);
  }

  void ScriptMyClub(int myState, const std::string& group = Group("g1")) {
    server.On("groups.of_user").Reply(fmt::format(R"({{"user_groups":[{{"group":{},"state":{}}}]}})", group, myState));
    ScriptMembers(myState);
  }
  void ScriptMembers(int myState, const std::string& others = Person("ravi", 2) + "," + Person("asker", 3)) {
    server.On("groups.members").Reply(R"({"group_users":[)" + Person("me", myState) + "," + others + "]}");
  }
  void ScriptSearch(const std::string& groups) { server.On("groups.list").Reply(R"({"groups":[)" + groups + "]}"); }

  /// Taps each in turn, and lets the server's answers arrive.
  void Taps(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) {
      player.Tap(target);
      Pass(400ms);
    }
  }
  std::vector<std::string> Notices() const { return server.Rpcs("send_notifications_to_users"); }

  static ClubManager& Clubs() { return ClubManager::Instance(); }
  static MenuClubs& Screens() { return ActiveScene<MenuScene>().clubs; }
};

}  // namespace velmora
