/*
 * Checks the inbox in the Menu: which notifications it lists and in what order, how arrivals and
 * answers change it, and what remains when the server refuses. The fixture signs in and hands the
 * view a recording club service; Open then scripts the stored notifications and taps the button,
 * while Push delivers one as it happens. Since deletions do not alter the scripted list, a row can
 * come back with the next fetch.
 */
#include <fmt/ranges.h>

#include "app/scenes/MenuScene.h"
#include "lobby/FakeClubs.h"
#include "startup/localization/LocalizationManager.h"
#include "support/ScriptedGame.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kDelete = "delete_notifications_for_user";
constexpr auto kContent = R"({"msg":"Hello","sName":"Ravi","cId":"club7"})";

/// Its id is its subject too.
std::string Stored(const std::string& id, int code, const std::string& time = "2021-03-05T08:37:00Z",
                   const std::string& content = kContent) {
  return fmt::format(R"({{"id":"{0}","subject":"{0}","code":{1},"create_time":"{2}","content":{3}}})", id, code, time,
                     QuoteJson(content));
}

class Inbox : public ScriptedGame {
 protected:
  Inbox() {
    // Both replies come before SignIn because the Menu fetches the notifications as soon as it
    // starts. SetClubs has to follow it, as the view belongs to the Menu scene.
    server.On("notifications.list").Reply();
    server.OnRpc(kDelete).Reply();
    SignIn();
    View().SetClubs(clubs);
  }

  void Open(const std::vector<std::string>& stored) {
    server.On("notifications.list").Reply(fmt::format(R"({{"notifications":[{}]}})", fmt::join(stored, ",")));
    player.Tap("inboxBtn");
    Pass(500ms);
  }
  void Push(const std::string& notification) {
    server.Push(R"({"event":"notification","notification":)" + notification + "}");
    Pass(100ms);
  }

  static InboxView& View() { return ActiveScene<MenuScene>().inboxView; }
  static std::vector<std::string> Subjects() {
    std::vector<std::string> subjects;
    for (const auto& row : View().notificationDetailsList) subjects.push_back(row.subject.Text());
    return subjects;
  }

  FakeClubs clubs;
};

TEST_F(Inbox, ListsTheNewestFirstAndSkipsWhatIsUnreadableOrNotMeantForIt) {
  Open({Stored("middle", 704), Stored("garbled", 704, "2021-03-05T08:00:00Z", "<html>"),
        Stored("new", 900, "2021-03-05T08:37:00.500Z"), Stored("undated", 801, "soon"), Stored("game", 601),
        Stored("jackpot", 1000), Stored("gap", 706), Stored("old", 700, "2020-12-31T23:59:59Z")});
  // "new" is ahead of "middle" by half a second only, so fractions count in the order. "garbled"
  // has unreadable content, "undated" an unreadable time, and the codes 601, 1000 and 706 are not
  // listed.
  EXPECT_THAT(Subjects(), ElementsAre("new", "middle", "old"));
  EXPECT_THAT(clubs.calls, ElementsAre("history"));
  EXPECT_FALSE(View().loaderObject.IsVisible() || View().emptyInboxPanel.IsVisible());

  // These seconds are 2021-03-05 08:37:00 UTC, the time of "middle". The row shows local time, so
  // the pattern also allows the 4th, which it still is in zones nine or more hours behind UTC.
  const QTime local = QDateTime::fromSecsSinceEpoch(1614933420).time();
  EXPECT_THAT(View().notificationDetailsList[1].date.Text(),
              testing::MatchesRegex(fmt::format("0[45] Mar 2021 {:02}:{:02}", local.hour(), local.minute())));
  // Once when the Menu starts, and once on opening.
  EXPECT_THAT(server.Requests("notifications.list"), ElementsAre(R"({"limit":100})", R"({"limit":100})"));
}

TEST_F(Inbox, InHindiTheMonthIsNamedInHindi) {
  LocalizationManager::Instance().LoadLocalizedText("hindi");
  Open({Stored("new", 900, "2021-03-15T08:37:00Z")});
  const std::string date = View().notificationDetailsList[0].date.Text();
  // Only the beginning is compared, as the hour depends on the local time zone.
  EXPECT_THAT(date, testing::StartsWith("15 मार्च 2021 ")) << date;
}

TEST_F(Inbox, AnArrivalReplacesTheEmptyNoticeAndAChangeOfRankDecidesWhoMayCompose) {
  Open({Stored("game", 601)});
  player.Expect("Your inbox is empty");

  clubs.isOfficer = true;
  // The rank has changed already, but code 704 does not make the view ask for it again; code 701
  // below does.
  Push(Stored("notice", 704));
  EXPECT_FALSE(player.Shows("Your inbox is empty"));
  EXPECT_FALSE(player.CanTap("composeButton"));

  Push(Stored("promoted", 701));
  player.Tap("composeButton");
  EXPECT_THAT(Subjects(), ElementsAre("promoted", "notice"));
  EXPECT_THAT(clubs.calls, ElementsAre("compose"));
}

TEST_F(Inbox, EitherAnswerDeletesAClubInvitationAndOnlyAcceptingJoins) {
  Open({Stored("invitation", 700), Stored("notice", 704)});
  player.Tap("notice");
  player.Expect("From: Ravi");
  EXPECT_FALSE(player.Shows("Decline"));
  player.Key("back");

  player.Tap("invitation");
  player.Tap("Decline");
  EXPECT_THAT(clubs.calls, IsEmpty());
  // The scripted list still holds the invitation, so it can be opened a second time after being
  // declined.
  player.Tap("invitation");
  player.Tap("Accept");
  EXPECT_THAT(clubs.calls, ElementsAre("join club7"));
  EXPECT_EQ(server.Rpcs(kDelete), std::vector<std::string>(2, R"({"not_ids":["invitation"],"del_all":false})"));
}

TEST_F(Inbox, ARefusedDeletionLeavesWhatTheServerStillHolds) {
  Open({Stored("a", 704), Stored("b", 704)});
  // Forgets the fetches made by the Menu and by opening, so the two counted below are one for each
  // refused deletion.
  server.ClearRecords();
  server.OnRpc(kDelete).Fail("no");
  // Both have the same time, and the later entry of the list stands first, so this deletes "b".
  player.Tap("OnDeleteClick");
  player.Tap("OpenConfimationPanel");
  player.Tap("DeleteAllClick");
  Pass(500ms);
  // Deleting everything sends no ids and relies on del_all alone.
  EXPECT_THAT(server.Rpcs(kDelete),
              ElementsAre(R"({"not_ids":["b"],"del_all":false})", R"({"not_ids":[],"del_all":true})"));
  EXPECT_EQ(server.Requests("notifications.list").size(), 2u);
  EXPECT_THAT(Subjects(), ElementsAre("b", "a"));
}

TEST_F(Inbox, AFailedFetchStopsTheLoader) {
  server.On("notifications.list").Fail("down", 500);
  player.Tap("inboxBtn");
  player.Expect("could not be fetched");
  EXPECT_FALSE(View().loaderObject.IsVisible());
}

}  // namespace
}  // namespace velmora
