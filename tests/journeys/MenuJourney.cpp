/*
 * Takes a guest through the menu and the tables it opens, and checks what is earned, bought or set
 * there. The tests act through named buttons and read the result from the visible texts or from
 * CustomGameManager. Restart shows what is stored: it quits, moves the clock while the application
 * is down, and arrives in the menu again without a sign-in. The expected amounts all start from
 * the 105,000 chips that a guest has after StartAsGuest.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>

#include "app/scenes/MenuScene.h"
#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"
#include "support/OtherPlayer.h"
#include "support/TableJourney.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MenuJourney : public TableJourney {
 protected:
  // The second after Quit lets the application finish before the house's players go and the clock
  // jumps. The tests use the default minute for a visit with no bonus due, and 24h for one that
  // brings it.
  void Restart(Duration away = 1min) {
    Quit();
    Pass(1s);
    // Or the house players would spend the time away chatting.
    house.company.reset();
    time.clock.Advance(away);
    Launch();
    Arrive("Menu");
  }

  // Needs the VIP offer to be open already, and closes the congratulation so that the buttons
  // beneath can be tapped again.
  void BuyVip() {
    player.Tap("buyVipBtn");
    player.Expect("Congratulations");
    player.Tap("ClosePurchasedVipPanel");
  }

  /// What is on screen in Latin letters, apart from names.
  std::vector<std::string> UntranslatedTexts() {
    Pass(500ms);
    // Matches a letter followed by at least two small ones, so "Blinds" counts as untranslated
    // while "VIP" and the K in "105 K" do not.
    static const QRegularExpression latinWord("[A-Za-z][a-z]{2,}");
    // One of these words lets off the whole text in which it stands, not just the word.
    static const QRegularExpression name("Asha|English|Qt");
    std::vector<std::string> texts = player.Texts();
    std::erase_if(texts, [](const std::string& text) {
      return !QString::fromStdString(text).contains(latinWord) || QString::fromStdString(text).contains(name);
    });
    return texts;
  }
};

TEST_F(MenuJourney, TheBonusComesOnceADayAndGrows) {
  StartAsGuest();
  player.Expect("105 K");

  Restart();
  EXPECT_FALSE(player.Shows("Daily Bonus"));

  // A log-out forgets the device's note, but the house remembers.
  player.Tap("ShowSettingsPanel");
  player.Tap("LogOut");
  player.Tap("GuestLoginBtnClick");
  Arrive("Menu");
  EXPECT_FALSE(player.Shows("Daily Bonus"));
  player.Expect("Asha");
  player.Expect("105 K");

  Restart(24h);
  player.Tap("collectBonusBtn");
  // The second day pays 7,500, which takes 105,000 to 112,500.
  player.Expect("112.5 K");
}

TEST_F(MenuJourney, OnlyAnAdvertWatchedToTheEndPays) {
  StartAsGuest();
  player.Tap("showAdsBtn");
  player.Tap("advertCloseBtn");
  // Leaves time for a late payment to arrive, which an immediate look at the wallet would miss.
  Pass(2s);
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 105'000);

  player.Tap("showAdsBtn");
  player.Tap("advertCollectBtn");
  player.Tap("rewardOkBtn");
  // The advert pays 5,000 on top of 105,000.
  player.Expect("110 K");
}

TEST_F(MenuJourney, VipOpensItsTablesAndASecondOne) {
  StartAsGuest();
  // Without VIP this button leads to the offer, which BuyVip takes up; the same tap further down
  // opens the tables.
  player.Tap("vipTablesBtn");
  BuyVip();
  // VIP takes 40,000 of the 105,000 chips.
  player.Expect("65,000");
  Pass(500ms);
  EXPECT_FALSE(player.Shows("Become VIP"));

  player.Tap("vipTablesBtn");
  player.Tap("PlayVipTableTypeBtnClick#2");
  player.Expect("Blinds");
  Arrive("Menu");
  player.Tap("createBtn");
  Arrive("Game");
  EXPECT_TRUE(CustomGameManager::Instance().IsTableVip());
  EXPECT_EQ(CustomGameManager::Instance().GetTableType(), TableType::POKER);

  player.Tap("OnAddTableButtonClick");
  player.Tap("OnGameTypeClick#1");
  player.Tap("createBtn");
  // The first table is a VIP one and the second is not, so the flag turning false shows that the
  // second has become the current one.
  player.WaitUntil("the second table", [] { return !CustomGameManager::Instance().IsTableVip(); });
  Arrive("Game");
  // Opening the second table must not have given up the first.
  EXPECT_THAT(CustomGameManager::Instance().matchIdsList, SizeIs(2));
  EXPECT_FALSE(player.Shows("Find table"));
}

TEST_F(MenuJourney, VipCanBeBoughtAtTheTable) {
  StartAsGuest();
  Journey::JoinTable();
  // Raises the lobby's event directly, with no button tapped for it.
  Table().lobby.ShowBecomeVipPopup.Raise();
  BuyVip();
  EXPECT_TRUE(CustomGameManager::Instance().Metadata().is_vip);
  EXPECT_EQ(CustomGameManager::Instance().CurrentChips(), 65'000);
}

TEST_F(MenuJourney, AnotherPersonsTableIsCountedListedAndJoined) {
  StartAsGuest();
  OtherPlayer ravi(time, house, "Ravi");
  const std::string table = ravi.OpenTable(TableType::POKER);
  // Belongs to the menu scene, so it is read only before JoinTable leaves that scene.
  const Label& count = ActiveScene<MenuScene>().menuView.activePlayerPoker;
  player.WaitUntil("a count", [&] { return count.Text() != "Active Players : 0"; });

  Journey::JoinTable(TableType::POKER);
  EXPECT_EQ(CustomGameManager::Instance().currentMatchId, table);
}

TEST_F(MenuJourney, LeavingATableLeadsBackToItsListWithTheResult) {
  StartAsGuest();
  Journey::JoinTable(TableType::NORMAL);
  SitDown();
  // Leaving in the middle of a hand is what makes the result a loss.
  WaitForMyTurn();
  player.Tap("OnOptionsBtnClick");
  player.Tap("exitToLobby");
  player.Tap("OnExitTableClick");
  Arrive("Menu");

  player.Expect("At your last table you lost");
  player.Tap("resultOkBtn");
  player.Tap("OnBackBtnClick");
  // The chips put into the hand stay behind: 105,000 less 100 is 104,900.
  player.Expect("104.9 K");
}

TEST_F(MenuJourney, NameAvatarAndSoundSettingsOutliveARestart) {
  StartAsGuest();
  // Picks an avatar that differs from the present one; otherwise the check after the restart could
  // pass with nothing saved.
  const std::string avatar = CustomGameManager::Instance().User().avatar_url == "avatar_9" ? "avatar_2" : "avatar_9";
  player.Tap("ShowUserInfoPanelBtnClick");
  player.Tap("changeAvatarBtn");
  player.Tap(avatar);
  // On the player's own profile this button opens the name for editing. On another player's
  // profile it asks for friendship.
  player.Tap("addFriendBtn");
  player.Key("clear");
  player.Type("Meera");
  player.Tap("OnUpdateDisplayNameBtnClick");
  player.Tap("closeProfileBtn");

  player.Tap("ShowSettingsPanel");
  EXPECT_THAT(edges.audio->Audible(), Contains("music_menu"));
  player.Tap("soundSwitch");
  player.Tap("musicSwitch");
  Pass(1s);
  EXPECT_THAT(edges.audio->Audible(), IsEmpty());

  Restart();
  player.Expect("Meera");
  EXPECT_EQ(CustomGameManager::Instance().User().avatar_url, avatar);
  player.Tap("ShowSettingsPanel");
  EXPECT_THAT(edges.audio->Audible(), IsEmpty());
  player.Tap("musicSwitch");
  Pass(1s);
  // The exact list shows two things at once: the music is back, and the sounds are still off
  // although the switch has just been tapped.
  EXPECT_THAT(edges.audio->Audible(), ElementsAre("music_menu"));
}

TEST_F(MenuJourney, HindiReachesEveryLabelAndStays) {
  StartAsGuest();
  player.Tap("ShowSettingsPanel");
  player.Tap("languageBtn");
  player.Tap("hindiBtn");
  player.Expect("सक्रिय खिलाड़ी");
  EXPECT_THAT(UntranslatedTexts(), IsEmpty());

  Restart(24h);
  EXPECT_THAT(UntranslatedTexts(), IsEmpty());
  player.Tap("collectBonusBtn");
  // Each button opens a page within the menu scene, and the back key returns to where the next
  // button can be tapped.
  for (const char* button : {"becomeVipBtn", "teenPattiBtn", "variationBtn", "pokerBtn", "pokerPattiBtn"}) {
    player.Tap(button);
    Arrive("Menu");
    EXPECT_THAT(UntranslatedTexts(), IsEmpty()) << button;
    player.Key("back");
  }
  player.Tap("ShowSettingsPanel");
  for (const char* page : {"ActivateAboutUsPanel", "ActivateCreditPanel"}) {
    // Looks at the settings panel itself before each page is opened, so it is also checked after
    // coming back from the first page.
    EXPECT_THAT(UntranslatedTexts(), IsEmpty());
    player.Tap(page);
    EXPECT_THAT(UntranslatedTexts(), IsEmpty()) << page;
    player.Key("back");
  }
  player.Key("back");

  OpenTableList(TableType::NORMAL);
  player.Tap("createBtn");
  player.WaitUntil("a tip", [] { return LoadingManager::Instance().loadingText.Text().starts_with("सुझाव: "); });
  // Stricter than UntranslatedTexts: a single small Latin letter fails it.
  EXPECT_THAT(LoadingManager::Instance().loadingText.Text(), testing::Not(testing::ContainsRegex("[a-z]")));
}

TEST_F(MenuJourney, LeftAloneItIsStill) {
  StartAsGuest();
  // Lets the movements of the opening come to rest before the reference picture is taken.
  Pass(2s);
  auto& window = dynamic_cast<QQuickWindow&>(*QGuiApplication::topLevelWindows().constFirst());
  const QImage atRest = window.grabWindow();
  // Two null images compare equal, so without this a failed grab would pass as a still screen.
  ASSERT_FALSE(atRest.isNull());
  // The pictures are taken about 170, 1,100 and 7,200 ms after the first. With such uneven gaps, a
  // repeating animation is unlikely to be at the same point each time.
  for (const Duration pause : {170ms, 930ms, 6100ms}) {
    Pass(pause);
    EXPECT_TRUE(window.grabWindow() == atRest);
  }
}

}  // namespace
}  // namespace velmora
