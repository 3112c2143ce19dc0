/*
 * Signs a second user in and keeps them online without an application, by awaiting client and
 * socket calls while simulated time passes. The constructor does the whole sign-in, so later calls
 * can rely on the session and the open socket.
 */
#include "support/OtherPlayer.h"

#include <QUrl>

#include "common/UserData.h"
#include "common/table/TableProcedures.h"

namespace velmora {
namespace {

link::Endpoint EndpointOf(const house::House& house) {
  const QUrl url(QString::fromStdString(house.LaunchConfigUrl()));
  // QUrl gives port -1 when the address names none, so the house's address has to carry one.
  return {house.configuration.serverKey, url.host().toStdString(), url.port()};
}

}  // namespace

OtherPlayer::OtherPlayer(SimulatedTime& time, const house::House& house, const std::string& name)
    : time_(time),
      line_(time.clock),
      client(line_, time.clock, EndpointOf(house)),
      socket(line_, time.clock, EndpointOf(house)),
      othersAreBusy_(time.isNetworkBusy) {
  // Chains onto the earlier check, so time sees traffic on either line. That check must be
  // callable, as an empty function would throw.
  time.isNetworkBusy = [this] { return line_.IsBusy() || othersAreBusy_(); };
  // Subscribed before the socket connects, so that nothing pushed during sign-in is missed.
  listener_ = socket.OnNotification.Subscribe([this](const auto& pushed) { notifications_.push_back(pushed); });

  session = Await(client.AuthenticateDevice("device-of-" + name, true));
  Await(socket.Connect(session, true));
  Await(socket.Rpc("update_online_users_stream", "{}"));
  Rpc("update_user_data",
      ToJson(UserUpdateData{{.userid = Id(), .display_name = name, .avatar_url = "avatar_2"}, true}));
}

// Puts back the check found at construction. Several players must therefore go in reverse order of
// creation, or a check that refers to a destroyed one would return.
OtherPlayer::~OtherPlayer() { time_.isNetworkBusy = othersAreBusy_; }

std::string OtherPlayer::Rpc(const std::string& id, const std::string& payload) {
  return Await(client.Rpc(session, id, payload)).payload;
}

std::string OtherPlayer::OpenTable(TableType type) {
  const auto list =
      FromJson<SearchMatchDataRPCReturn>(Rpc("get_game_tables", ToJson(SearchGameTables{.table_type = type})));
  // The new table is made from the first dummy match; at(0) throws if the list has none.
  const auto table = FromJson<MatchId>(Rpc("create_game_table", ToJson(MatchId{list.dummy_matches.at(0).match_id})));
  return Await(socket.JoinMatch(table.match_id)).match_id;
}

std::vector<std::string> OtherPlayer::Notified(int code) const {
  std::vector<std::string> contents;
  for (const link::Notification& notification : notifications_) {
    if (notification.code == code) contents.push_back(notification.content);
  }
  return contents;
}

}  // namespace velmora
