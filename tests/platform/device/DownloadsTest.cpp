/*
 * Checks the two services that fetch from the web: pictures, which come back as small round PNG
 * data, and remote settings, which are read from a JSON object. Both run on a manual clock against
 * a scripted server. Download and FetchSettings start a request and advance the clock far enough
 * for a reply or a timeout, so each returns a finished outcome.
 */
#include <QBuffer>
#include <QImage>

#include <gmock/gmock.h>

#include "support/DeviceRig.h"
#include "support/Started.h"

namespace velmora {
namespace {

using namespace testing;

constexpr auto kUrl = "https://host.test/thing";

std::string RedPicture(int width, int height, const char* format = "png") {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QBuffer buffer;
  image.save(&buffer, format);
  return buffer.data().toStdString();
}

struct DownloadsTest : Test, DeviceRig {
  using Completion = std::tuple<bool, bool, int>;

  // Fifteen seconds outlast the time limit of a download. One that was still pending would have no
  // value and throw here.
  Picture Download(const std::string& url = kUrl) {
    const Started download(Services().pictures.Download(url));
    clock.Advance(15s);
    return download.value.value();
  }

  /// Subscribes after asking, as the Splash scene does.
  std::vector<Completion> FetchSettings() {
    // Because the subscription comes second, a completion raised inside ForceUpdate itself would
    // be missed. Even an immediate failure therefore has to be reported later.
    std::vector<Completion> completions;
    Services().remoteSettings.ForceUpdate();
    const auto listening = Services().remoteSettings.OnCompleted.Subscribe(
        [&](bool fromServer, bool changed, int status) { completions.emplace_back(fromServer, changed, status); });
    clock.Advance(10s);
    return completions;
  }
};

TEST_F(DownloadsTest, APictureComesBackRoundAndSmall) {
  for (const char* format : {"png", "jpeg"}) {
    server.OnUrl(kUrl).Reply(RedPicture(900, 600, format));
    const Picture picture = Download();
    ASSERT_THAT(picture.source, StartsWith("data:image/png;base64,")) << picture.error;
    // The prefix checked above is 22 characters long; the rest is the encoded picture.
    const QImage image = QImage::fromData(QByteArray::fromBase64(picture.source.substr(22).c_str()));
    EXPECT_EQ(image.size(), QSize(256, 256));
    // The circle has its centre near (128, 128) and a radius of 128. The point (20, 20) is about
    // 153 away and so transparent, while (128, 3) is 125 away and opaque. Red is allowed to fall
    // slightly short because JPEG loses some colour.
    EXPECT_EQ(image.pixelColor(20, 20).alpha(), 0);
    EXPECT_EQ(image.pixelColor(128, 3).alpha(), 255);
    EXPECT_GT(image.pixelColor(128, 128).red(), 250);
  }
}

TEST_F(DownloadsTest, OnlyWebAddressesAreFetched) {
  // The last address has a web scheme but no host. None of the five may reach the server.
  for (const char* url : {"", "file:///etc/passwd", "qrc:/assets/art/logo.svg", "ftp://host.test/a.png", "http:a"}) {
    EXPECT_NE(Download(url).error, "") << url;
  }
  EXPECT_THAT(server.httpRequests, IsEmpty());
}

TEST_F(DownloadsTest, ABadAnswerIsAnErrorAndOnlyA404IsFinal) {
  const auto failure =
      AllOf(Field(&Picture::source, ""), Field(&Picture::error, Ne("")), Field(&Picture::notFound, false));
  EXPECT_THAT(Download(), failure) << "no answer";
  // In turn: a vector image, a PNG cut off after 60 bytes, a picture that is too wide, and a good
  // picture followed by 2 MiB of spaces, which is refused for its size alone.
  for (const std::string& body : {
           std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"),
           RedPicture(64, 64).substr(0, 60),
           RedPicture(2049, 1),
           RedPicture(8, 8) + std::string(2 << 20, ' '),
       }) {
    server.OnUrl(kUrl).Reply(body);
    EXPECT_THAT(Download(), failure) << body.size();
  }
  server.OnUrl(kUrl).Fail("", 500);
  EXPECT_THAT(Download(), failure);
  server.OnUrl(kUrl).Fail("", 404);
  EXPECT_TRUE(Download().notFound);
}

TEST_F(DownloadsTest, SettingsWaitForTheirAddressAndReadTolerantly) {
  server.OnUrl(kUrl).Reply(R"({"host":"h","port":7350,"ssl":true,"huge":4294967297})");
  // The address arrives two seconds into the first fetch, which has to wait for it. The
  // subscription is kept in a variable because letting go of it would cancel the timer.
  const auto later = clock.After(2s, [this] { launchConfigUrl.Resolve(kUrl); });
  EXPECT_THAT(FetchSettings(), ElementsAre(Completion(true, true, 200)));
  // The same body again is a success without a change.
  EXPECT_THAT(FetchSettings(), ElementsAre(Completion(true, false, 200)));

  const RemoteSettings& settings = Services().remoteSettings;
  EXPECT_EQ(settings.GetString("host"), "h");
  EXPECT_EQ(settings.GetInt("port"), 7350);
  EXPECT_TRUE(settings.GetBool("ssl"));
  EXPECT_EQ(settings.GetString("port"), "");
  // The value is 2^32 + 1. Cut to 32 bits it would read as 1; a number out of range has to give
  // the default instead.
  EXPECT_EQ(settings.GetInt("huge"), 0);
  EXPECT_FALSE(settings.GetBool("absent"));
}

TEST_F(DownloadsTest, EveryFailedSettingsFetchIsReported) {
  const auto failed = ElementsAre(Completion(true, false, 0));
  EXPECT_THAT(FetchSettings(), failed) << "no address yet";
  launchConfigUrl.Reject(Error::Of(std::runtime_error("No house.")));
  EXPECT_THAT(FetchSettings(), failed) << "no address ever";

  // A settled address cannot be settled again, so a fresh one takes its place, and the restart
  // makes the services use it.
  launchConfigUrl = {};
  launchConfigUrl.Resolve(kUrl);
  Restart();
  EXPECT_THAT(FetchSettings(), failed) << "no answer";
  // These replies arrive, but none is a JSON object, so they count as failures with status 0. Only
  // an HTTP error passes its own status on.
  for (const char* rubbish : {"<html>", "[]", "null"}) {
    server.OnUrl(kUrl).Reply(rubbish);
    EXPECT_THAT(FetchSettings(), failed) << rubbish;
  }
  server.OnUrl(kUrl).Fail("", 503);
  EXPECT_THAT(FetchSettings(), ElementsAre(Completion(true, false, 503)));
}

}  // namespace
}  // namespace velmora
