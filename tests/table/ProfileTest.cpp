/*
 * Checks the profile panel against a scripted server: what its buttons offer, how it reacts to
 * refused and late answers, and when a new name is sent. Show fills the one panel of the scene, so
 * a reference from an earlier call shows whatever was opened last. The tests use this to open a
 * second profile while an answer for the first is still on its way, and then let time run with
 * Pass.
 */
#include <gmock/gmock.h>

#include "core/navigation/LoadingManager.h"
#include "startup/localization/LocalizationManager.h"
#include "support/ScriptedTable.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class ProfileTest : public ScriptedTable {
 protected:
  void SetUp() override { Enter({.state = GameState::WAITING, .players = {{"me", 0, PlayerState::SITTING}}}); }

  // Replaces the whole friends list, so a relation from an earlier call can't leak into the next
  // profile. Without friendState the user is no friend at all, which differs from state 0.
  UserInfoView& Show(const std::string& userId, std::optional<int> friendState = {}) {
    auto& friends = CustomGameManager::Instance().friendsList.friends;
    friends.clear();
    if (friendState) friends.push_back({.user = {.id = userId}, .state = *friendState});
    UserInfoView& view = Scene().userInfoView;
    view.SetUserProfileDetails(userId, "Ravi", "ravi7", "avatar_3");
    view.SetUserMetaDetails({.h_won = 150'560, .level = 4});
    view.ShowUserInfoPanel();
    Pass(300ms);
    return view;
  }
};

TEST_F(ProfileTest, TheButtonFollowsTheRelation) {
  // No details have been set yet, so the call must leave the panel hidden.
  Scene().userInfoView.ShowUserInfoPanel();
  EXPECT_FALSE(Scene().userInfoView.panel.IsVisible());

  struct Case {
    std::optional<int> state;
    std::string caption;
    bool usable;
  };
  for (const Case& each : {Case{{}, "Add Friend", true}, Case{0, "Remove Friend", true}, Case{1, "Request Sent", false},
                           Case{2, "Accept Request", true}, Case{3, "Blocked", false}}) {
    Show("r", each.state);
    EXPECT_TRUE(player.Shows(each.caption));
    EXPECT_EQ(player.CanTap("addFriendBtn"), each.usable) << each.caption;
  }
  // Thousands are cut, not rounded: 150,560 is 150.56 K and must read 150.5 K.
  EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"Id: ravi7", "Level 4", "150.5 K", "-"}));

  const UserInfoView& own = Show("me");
  EXPECT_FALSE(own.addFriendBtn.IsVisible());
  EXPECT_FALSE(own.changeAvatarBtn.IsVisible());
}

TEST_F(ProfileTest, InHindiTheIdIsLabelledInHindi) {
  LocalizationManager::Instance().LoadLocalizedText("hindi");
  Show("r");
  EXPECT_TRUE(player.Shows("आईडी: ravi7"));
}

TEST_F(ProfileTest, AFailedRequestPutsTheButtonBack) {
  // The refusal takes 1 s, so the caption checked right after the tap is the one set ahead of the
  // answer, and Pass(2s) reaches beyond the refusal.
  server.On("friends.add").Fail("No such user").After(1s);
  for (const auto& [state, before, meanwhile] : {std::tuple(std::optional<int>(), "Add Friend", "Request Sent"),
                                                 std::tuple(std::optional(2), "Accept Request", "Remove Friend")}) {
    const UserInfoView& view = Show("r", state);
    player.Tap("addFriendBtn");
    EXPECT_EQ(view.addFriendBtn.Text(), meanwhile);
    Pass(2s);
    EXPECT_EQ(view.addFriendBtn.Text(), before);
  }

  // The failure belongs to the profile that was open then.
  Show("r");
  player.Tap("addFriendBtn");
  // Opened within the second before the refusal arrives. Putting the old caption back regardless
  // of the user would turn "Remove Friend" into "Add Friend" here.
  const UserInfoView& view = Show("other", 0);
  Pass(2s);
  EXPECT_EQ(view.addFriendBtn.Text(), "Remove Friend");
}

TEST_F(ProfileTest, ARankThatComesLateStaysWithItsOwnProfile) {
  // Both rank requests stay open until ReplyWith, so the answer for "a", rank 7, arrives while "b"
  // is shown. "b" has no record and must keep the dash.
  server.On("leaderboard.list").Hold();
  const UserInfoView& view = Show("a");
  Show("b");
  server.On("leaderboard.list").ReplyWith([](const std::string& request) -> std::string {
    return request.find(R"("owner_ids":["a"])") != std::string::npos ? R"({"owner_records":[{"score":"9","rank":"7"}]})"
                                                                     : R"({"owner_records":[]})";
  });
  Pass(1s);
  EXPECT_EQ(view.battleRank.Text(), "-");

  Show("a");
  EXPECT_EQ(view.battleRank.Text(), "7");
}

TEST_F(ProfileTest, OnlyANewNameIsWritten) {
  server.ClearRecords();
  UserInfoView& view = Show("me");
  // An empty name is told in the overlay for a moment, and in the field until the next keystroke.
  for (const auto& [name, notice, saysEmpty] :
       {std::tuple(" ", "User name can't be empty", true), std::tuple("Asha", "User name not changed.", false),
        std::tuple("Asha Rao", "Updating name..", false)}) {
    view.userNameInput.SetText(name);
    view.OnUpdateDisplayNameBtnClick();
    EXPECT_EQ(LoadingManager::Instance().loadingText.Text(), notice);
    EXPECT_EQ(view.userNameInput.SaysEmpty(), saysEmpty);
    Pass(1s);
  }
  EXPECT_THAT(server.Rpcs("update_user_data"), ElementsAre(testing::HasSubstr(R"("display_name":"Asha Rao")")));
  EXPECT_EQ(view.displayName.Text(), "Asha Rao");
}

}  // namespace
}  // namespace velmora
