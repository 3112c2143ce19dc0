/*
 * Checks the client's estimate of the server's time under slow answers, the choice of language
 * across launches, and that the two language files match. The clock tests delay `get_server_time`
 * and compare the estimate with the scripted clock, while the last test reads the files directly
 * without a game.
 */
#include "platform/device/Device.h"
#include "platform/engine/Text.h"
#include "startup/clock/NetworkStrengthView.h"
#include "startup/clock/TimeManager.h"
#include "startup/localization/LocalizationManager.h"
#include "support/ScriptedGame.h"

namespace velmora {
namespace {

using ServerClockTest = ScriptedGame;

TEST_F(ServerClockTest, TheEstimateAllowsForHalfTheRoundTrip) {
  server.OnRpc("get_server_time").After(300ms);
  SignIn();
  Component root;
  NetworkStrengthView strength(root);
  root.Wake();
  Pass(5s);
  // The scripted server reads its clock when asked and the answer then takes all of the 300 ms.
  EXPECT_NEAR(TimeManager::Instance().pingToServer, 300, 40);
  // A time T read at once arrives at T + 300; adding half the round trip gives T + 150, which is
  // 150 ms behind the clock.
  EXPECT_NEAR(TimeManager::Instance().serverTime, static_cast<double>(time.clock.NowMs() - 150), 60);
  EXPECT_EQ(strength.signalStrengthLabel.Text(), "Ok");

  // Forgets the calls made so far, so that the match below can only come from pausing and
  // resuming.
  server.ClearRecords();
  player.SetPaused(true);
  player.SetPaused(false);
  EXPECT_THAT(server.Rpcs("get_server_time"), testing::Contains(testing::HasSubstr(R"("is_reset": "True")")));
}

TEST_F(ServerClockTest, OverlappingFirstRequestsDoNotThrowTheEstimateOff) {
  // Longer than the one-second steps below, so the estimate is checked both while answers are
  // outstanding and after they arrive. The bound is one-sided: the estimate may lag, but not run a
  // second or more ahead.
  server.OnRpc("get_server_time").After(1500ms);
  SignIn();
  for (int second = 0; second < 8; ++second) {
    Pass(1s);
    EXPECT_LT(TimeManager::Instance().serverTime, static_cast<double>(time.clock.NowMs() + 1000));
  }
}

using LocalizationTest = ScriptedGame;

TEST_F(LocalizationTest, TheLanguageIsRememberedAndAMissingFileChangesNothing) {
  Launch();
  EXPECT_EQ(Device::Instance().storage.GetString("user.language"), "english");
  LocalizationManager::Instance().LoadLocalizedText("hindi");
  // There is no such language file. The Hindi button text after the second launch shows that this
  // call neither replaced nor cleared the remembered choice.
  LocalizationManager::Instance().LoadLocalizedText("klingon");
  Launch();
  player.Expect("मेहमान बनकर खेलें");
  EXPECT_EQ(Localized("LOGIN", "NO_SUCH_KEY"), "Localized text not found");
}

TEST(LanguageFilesTest, BothLanguagesHaveTheSameLabelsAndPlaces) {
  const auto outline = [](const std::string& language) {
    const auto file = ReadTextFile(":/assets/LanguageLocalization/" + language + ".json");
    std::set<std::string> entries;
    for (const auto& [container, texts] : FromJson<LocalizationDataModel>(file.value()).LOCALIZEDTEXT) {
      if (container == "PHRASES") continue;  // English is its keys.
      for (const auto& [key, text] : texts) {
        // Counting `{` compares the placeholders without the wording: a text such as "{0} of {1}"
        // has 2 places in either language, whatever their order.
        entries.insert(fmt::format("{}/{} with {} places", container, key, std::ranges::count(text, '{')));
      }
    }
    return entries;
  };
  // `ContainerEq` names the entries found on one side only, which points straight at the label to
  // mend.
  EXPECT_THAT(outline("hindi"), testing::ContainerEq(outline("english")));
}

}  // namespace
}  // namespace velmora
