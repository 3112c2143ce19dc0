/*
 * Checks what outlasts a restart: plain values, the device id, secrets and scheduled reminders.
 * Restart builds the services anew over the same profile directory, keyring and clock, so whatever
 * is read afterwards came from there and not from memory. Changing profileDir before a restart
 * switches to another profile.
 */
#include <QFile>

#include <gmock/gmock.h>

#include "support/DeviceRig.h"
#include "support/Started.h"

namespace velmora {
namespace {

using namespace testing;

struct StoresTest : Test, DeviceRig {
  QString PathOf(const char* file) const { return QString::fromStdString(profileDir + "/" + file); }
  static ProtectedStore& Secrets() { return Services().protectedStore; }
};

TEST_F(StoresTest, ValuesAndTheDeviceIdSurviveARestartInOwnerOnlyFiles) {
  const std::string id = Services().system.DeviceId();
  Services().storage.SetString("name", "आशा \"A\"");
  Services().storage.SetString("empty", "");
  Services().storage.SetInt("level", -3);
  Services().storage.SetString("gone", "x");
  Services().storage.DeleteKey("gone");
  Restart();

  EXPECT_EQ(Services().storage.GetString("name"), "आशा \"A\"");
  // An empty text is still a stored value, unlike a deleted key.
  EXPECT_TRUE(Services().storage.HasKey("empty"));
  EXPECT_EQ(Services().storage.GetInt("level"), -3);
  // A text that is not a number gives the caller's default.
  EXPECT_EQ(Services().storage.GetInt("name", 7), 7);
  EXPECT_FALSE(Services().storage.HasKey("gone"));
  EXPECT_EQ(Services().system.DeviceId(), id);
  for (const char* file : {"storage.json", "device.json"}) {
    EXPECT_FALSE(QFile::permissions(PathOf(file)) & (QFile::ReadGroup | QFile::ReadOther)) << file;
  }

  profileDir += "2";
  Restart();
  EXPECT_NE(Services().system.DeviceId(), id);
}

TEST_F(StoresTest, ADamagedFileStartsEmptyAndDoesNotCostTheDeviceId) {
  const std::string id = Services().system.DeviceId();
  // In turn: an empty file, JSON cut off midway, an array instead of an object, a value that is
  // not text, and bytes that are not UTF-8. Each must leave a store that starts empty and can be
  // written again.
  for (const char* damage : {"", R"({"a":"1)", "[1]", R"({"a":{}})", "\xff\xfe"}) {
    QFile file(PathOf("storage.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damage);
    file.close();
    Restart();
    EXPECT_FALSE(Services().storage.HasKey("a")) << damage;

    Services().storage.SetString("a", "1");
    Restart();
    EXPECT_EQ(Services().storage.GetString("a"), "1") << damage;
  }
  EXPECT_EQ(Services().system.DeviceId(), id);
}

TEST_F(StoresTest, AnUnwritableProfileWorksFromMemory) {
  // /dev/null is not a directory, so nothing can be created below it.
  profileDir = "/dev/null/profile";
  Restart();
  Services().storage.SetString("a", "1");
  EXPECT_EQ(Services().storage.GetString("a"), "1");
  EXPECT_EQ(Services().system.DeviceId(), Services().system.DeviceId());
}

TEST_F(StoresTest, SecretsLastOnlyWithAKeyringAndNeverReachAFile) {
  // The round without a keyring comes first, so the secret found in the second can only come from
  // the keyring. Without one, a secret lasts until the restart.
  for (const bool present : {false, true}) {
    edges.keyring->present = present;
    Secrets().SetString("token", "s3cret");
    EXPECT_EQ(Secrets().GetString("token"), "s3cret");
    Restart();
    EXPECT_TRUE(Started(Secrets().Ready()).value);
    EXPECT_EQ(Secrets().HasKey("token"), present);
    for (const char* file : {"storage.json", "device.json"}) {
      EXPECT_THAT(ReadTextFile(PathOf(file).toStdString()).value_or(""), Not(HasSubstr("s3cret")));
    }
  }
  Secrets().DeleteKey("token");
  EXPECT_THAT(edges.keyring->entries, IsEmpty());
}

TEST_F(StoresTest, ALockedKeyringHoldsUpOnlyItsOwnProfileAndOnlyBriefly) {
  for (const char* key : {"kept", "replaced", "deleted"}) Secrets().SetString(key, "old");
  // From here the keyring is locked, until the promise is resolved.
  edges.keyring->unlocked.emplace();
  Restart();
  {
    const Started ready(Secrets().Ready());
    EXPECT_TRUE(ready.IsPending());
    // The store stops waiting after at most three seconds, so a keyring that stays locked cannot
    // hold up the start for good.
    clock.Advance(3s);
    EXPECT_TRUE(ready.value);
  }

  Secrets().SetString("replaced", "new");
  Secrets().DeleteKey("deleted");
  edges.keyring->unlocked->Resolve();
  // Changes made while locked win over what the keyring held: "replaced" has its new value and
  // "deleted" stays away. The untouched "kept" must survive the merge.
  EXPECT_THAT(edges.keyring->entries, ElementsAre(Pair(_, R"({"kept":"old","replaced":"new"})")));

  edges.keyring->unlocked.emplace();
  profileDir += "2";
  Restart();
  // The keyring is locked again, but this profile has stored no secrets in it and so has nothing
  // to wait for.
  EXPECT_TRUE(Started(Secrets().Ready()).value);
  EXPECT_FALSE(Secrets().HasKey("kept"));
}

TEST_F(StoresTest, RemindersShowOnceWhenDueUnlessCancelledOrMissed) {
  const auto schedule = [](int id, std::chrono::milliseconds delay, const char* text) {
    Services().reminders.Schedule({.id = id, .delay = delay, .title = "Hi", .text = text});
  };
  schedule(1, 5s, "missed");
  schedule(2, 100s, "first");
  // Scheduling an id again adds a reminder and does not replace the earlier one, and Cancel
  // removes all of that id.
  schedule(2, 200s, "second");
  schedule(3, 50s, "cancelled");
  schedule(3, 60s, "cancelled");
  Services().reminders.Cancel(3);
  // Nothing runs for the next ten seconds, so the reminder due after five is missed and is not
  // made up for later.
  desktop.reset();
  clock.Advance(10s);
  Restart();

  // The delays count from the scheduling, not from the restart: 10 + 89 is 99 seconds, one short
  // of the first. The restart further down must not show that one again.
  clock.Advance(89s);
  EXPECT_THAT(edges.shell->notifications, IsEmpty());
  clock.Advance(1s);
  EXPECT_THAT(edges.shell->notifications, ElementsAre("Hi: first"));
  Restart();
  clock.Advance(200s);
  EXPECT_THAT(edges.shell->notifications, ElementsAre("Hi: first", "Hi: second"));
}

}  // namespace
}  // namespace velmora
