/*
 * Runs avatar downloads against a scripted server and a hand-moved clock and checks which source
 * the Image ends up with. Serve scripts a PNG reply for an address, and Shown makes one request
 * and returns the resulting source. Both advance the clock by zero so that waiting replies are
 * delivered before the expectations look.
 */
#include <QBuffer>
#include <QImage>

#include <gmock/gmock.h>

#include "support/CoreRig.h"

namespace velmora {
namespace {

using namespace testing;

constexpr auto kDefault = "qrc:/assets/DefaultAvatars/avatar_default.svg";
constexpr auto kUrl = "https://pictures.test/avatar_4.png";

struct AvatarLoaderTest : Test, CoreRig {
  void Serve(const std::string& url) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "png");
    server.OnUrl(url).Reply(png.data().toStdString());
    // Requests made before this call are answered here too, which the late-picture test relies on.
    clock.Advance(0s);
  }

  std::string Shown(const std::string& url) {
    Image image;
    game.DownloadImage(url, image, "seat_view");
    clock.Advance(0s);
    return image.Source();
  }
};

TEST_F(AvatarLoaderTest, OnlyAnExactNameIsABuiltInAvatar) {
  EXPECT_EQ(Shown("avatar_4"), "qrc:/assets/DefaultAvatars/avatar_4.svg");
  // Near misses: an unknown number, a path that begins with a valid name, and addresses that
  // merely contain one. They fall back to the default without a request.
  for (const char* url :
       {"", "avatar_99", "avatar_4/../../art/logo", "file:///etc/avatar_4", "qrc:/assets/art/logo.svg"}) {
    EXPECT_EQ(Shown(url), kDefault) << url;
  }
  EXPECT_THAT(server.httpRequests, IsEmpty());
  EXPECT_EQ(game.profileImages.at(1), "avatar_2");
  EXPECT_THAT(game.profileImages, Not(Contains("avatar_default")));
}

TEST_F(AvatarLoaderTest, AsksAgainOnlyAfterAFailureThatMayPass) {
  Serve(kUrl);
  server.OnUrl("http://a.test/gone").Fail("", 404);
  server.OnUrl("http://a.test/busy").Fail("", 503);
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(Shown(kUrl), StartsWith("data:image/png"));
    EXPECT_EQ(Shown("http://a.test/gone"), kDefault);
    EXPECT_EQ(Shown("http://a.test/busy"), kDefault);
  }
  // Two rounds over three addresses would make six requests. The picture and the 404 are
  // remembered after one, while the 503 is asked for again, which leaves four.
  EXPECT_THAT(server.calls, ElementsAre(kUrl, "http://a.test/gone", "http://a.test/busy", "http://a.test/busy"));
}

TEST_F(AvatarLoaderTest, ALatePictureGoesOnlyToAnImageThatStillWantsIt) {
  Image leftScreen;
  Image waiting;
  Image reused;
  auto destroyed = std::make_unique<Image>();
  game.DownloadImage(kUrl, leftScreen, "friend_detail");
  for (Image* image : {&waiting, &reused, destroyed.get()}) game.DownloadImage(kUrl, *image, "seat_view");
  // The second request replaces the first, so the picture that arrives later must not overwrite
  // avatar_2.
  game.DownloadImage("avatar_2", reused, "seat_view");
  destroyed.reset();
  EXPECT_EQ(waiting.Source(), kDefault);

  Serve(kUrl);
  EXPECT_THAT(waiting.Source(), StartsWith("data:image/png"));
  EXPECT_THAT(reused.Source(), EndsWith("avatar_2.svg"));
  EXPECT_EQ(leftScreen.Source(), kDefault);
}

}  // namespace
}  // namespace velmora
