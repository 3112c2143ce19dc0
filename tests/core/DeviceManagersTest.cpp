/*
 * Exercises the social and push managers on a device rig, reading their effects from the log, the
 * loading overlay, the shell's notifications and the device file. Each fixture builds its managers
 * on the rig's root and wakes it, after which the tests call the managers directly and move the
 * clock wherever an outcome takes time.
 */
#include <gmock/gmock.h>

#include "common/LoginType.h"
#include "core/FBManager.h"
#include "core/PushwellManager.h"
#include "core/config/RemoteConfig.h"
#include "core/navigation/LoadingManager.h"
#include "support/DeviceRig.h"
#include "support/LogCapture.h"
#include "support/Started.h"

namespace velmora {
namespace {

using namespace testing;

struct FBManagerTest : Test, DeviceRig {
  LoadingManager loading{root};
  FBManager fb{root};

  // Wake runs in the constructor body, when the members built on root already exist.
  FBManagerTest() { root.Wake(); }
};

TEST_F(FBManagerTest, EventsAreDroppedUntilTheNetworkIsInitialised) {
  const LogCapture log;
  fb.LogAppEvent("early", std::nullopt, {});
  EXPECT_THAT(log.lines, IsEmpty());

  const Started init(Services().social.Init());
  clock.Advance(0s);
  // The amount needs 64 bits and must be logged as a whole number. The absent value is written as
  // null.
  fb.LogAppEvent("clickGameBuyin", std::nullopt, {{"buyin_amount", int64_t{5'000'000'000}}, {"auto_buyin", true}});
  EXPECT_THAT(log.lines, Contains(EndsWith(R"(clickGameBuyin null {"buyin_amount":5000000000,"auto_buyin":true})")));
}

TEST_F(FBManagerTest, TheOutcomeOfAnInvitationShowsBriefly) {
  for (const bool accept : {true, false}) {
    fb.FacebookInivte();
    EXPECT_EQ(desktop->invite.title.Text(), "Velmora - Teenpatti & Poker");
    accept ? desktop->invite.OnCopyClick() : desktop->invite.OnCancelClick();
    // The outcome is still readable after 600 ms and the overlay is gone at 1.6 s, so the second
    // round starts with it hidden.
    clock.Advance(600ms);
    EXPECT_EQ(loading.loadingText.Text(), accept ? "Friend Invite Success." : "Friend Invite Cancelled.");
    clock.Advance(1s);
    EXPECT_FALSE(loading.overlay.IsVisible());
  }
}

struct PushwellManagerTest : Test, DeviceRig {
  RemoteConfig config{root, server};
  PushwellManager push{root};

  PushwellManagerTest() { root.Wake(); }
};

TEST_F(PushwellManagerTest, StartsAtOnceAndKeepsItsUserIdAcrossRuns) {
  int started = 0;
  const auto listening = push.OnInitPushwellSuccess.Subscribe([&] { ++started; });
  EXPECT_EQ(push.GetPushwellUserId(), "");
  push.StartPushwell();
  // The clock has not moved, so success is raised inside StartPushwell itself.
  EXPECT_EQ(started, 1);
  const std::string id = push.GetPushwellUserId();
  EXPECT_NE(id, "");

  // A start after Restart has to come back with the same id and not make a fresh one.
  Restart();
  push.StartPushwell();
  EXPECT_EQ(push.GetPushwellUserId(), id);
}

TEST_F(PushwellManagerTest, AnErrorDuringTheStartComesBackAsItsFailure) {
  std::string failure;
  // An exception from a success subscriber does not escape StartPushwell; its text becomes the
  // argument of the failure event.
  const auto failing = push.OnInitPushwellSuccess.Subscribe([] { throw std::runtime_error("No Login."); });
  const auto listening = push.OnInitPushwellFailure.Subscribe([&](const std::string& text) { failure = text; });
  push.StartPushwell();
  EXPECT_EQ(failure, "No Login.");
}

TEST_F(PushwellManagerTest, SigningOutBlanksTheTags) {
  const auto tags = [this] {
    // The tags are stored as one text value that itself contains JSON, hence AsText and the
    // comparison with a whole string. Booleans appear in it as the words True and False.
    return Json::Parse(ReadTextFile(profileDir + "/device.json").value())["push.tags"].AsText();
  };
  push.SetTags("u1", "Asha", true, LoginType::GUEST);
  EXPECT_EQ(tags(), R"({"HalvexUserId":"u1","IsLoggedIn":"True","LoginType":"GUEST","PlayerName":"Asha"})");
  // Signing out overwrites the four tags with blank or NONE values; the keys stay.
  push.SetTags("", "", false, LoginType::NONE);
  EXPECT_EQ(tags(), R"({"HalvexUserId":"","IsLoggedIn":"False","LoginType":"NONE","PlayerName":""})");
}

TEST_F(PushwellManagerTest, TheTestNotificationReachesOnlyARegisteredDevice) {
  const LogCapture log;
  push.TestNotification();
  // Without a start the test message ends in this single log line.
  EXPECT_THAT(log.lines, ElementsAre("[PushwellManager/TestNotification] : ERROR: Device is not registered."));

  push.StartPushwell();
  push.TestNotification();
  clock.Advance(30s);
  EXPECT_THAT(edges.shell->notifications, ElementsAre("Velmora: Test Message"));
  EXPECT_EQ(log.lines.back(), "[PushwellManager/HandleNotificationReceived] : Additional Data == null.");
}

}  // namespace
}  // namespace velmora
