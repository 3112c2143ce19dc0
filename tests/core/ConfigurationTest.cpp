/*
 * Checks how fetched settings turn into a server address and into game values. FetchLaunchConfig
 * brings a rig to the point where the server details are known, and each test then reads the
 * result through ServerConfig or RemoteConfig.
 */
#include <gmock/gmock.h>

#include "support/CoreRig.h"
#include "support/Heard.h"
#include "support/LogCapture.h"

namespace velmora {
namespace {

using namespace testing;

void FetchLaunchConfig(CoreRig& rig) {
  // The address and its reply have to be in place before ForceUpdate, and the clock has to move
  // before SetRemoteServerDetails can use the fetched values.
  rig.launchConfigUrl.Resolve("http://launch.test/config");
  rig.server.OnUrl("http://launch.test/config")
      .Reply(R"({"ServerHost_P":"live","ServerPort_P":443,"ServerSsl_P":true,"ServerKey_P":"secret-server",)"
             R"("ServerHttpKey_P":"secret-http","ServerHost_D":"dev","ServerPort_D":81,"ServerHost_Local_D":"local"})");
  rig.Services().remoteSettings.ForceUpdate();
  rig.clock.Advance(100ms);
  rig.core.serverConfig.SetRemoteServerDetails();
}

TEST(Configuration, TheBuildChoosesTheServer) {
  // The launch reply has a local host but no local port or SSL flag, so the last case ends up with
  // port 0 and plain http.
  const std::pair<BuildSettings, const char*> cases[] = {
      {{}, "https://live:443/"},
      {{.IsDevelopment = true}, "http://dev:81/"},
      {{.IsDevelopment = true, .IsLocalDevelopment = true}, "http://local:0/"},
  };
  for (const auto& [build, url] : cases) {
    CoreRig rig(build);
    FetchLaunchConfig(rig);
    EXPECT_EQ(ServerConfig::Instance().Endpoint().HttpUrl("/"), url);
  }
}

TEST(Configuration, OnlyAReplyWithAGameConfigurationCountsAndNoKeyIsLogged) {
  // Declared before the rig, so lines logged while the rig is built are captured as well.
  const LogCapture log;
  CoreRig rig;
  FetchLaunchConfig(rig);
  Heard failures(rig.core.remoteConfig.OnRemoteConfigFetchFailure);
  const auto fetch = [&](const char* payload) {
    rig.server.OnRpc("fetch_remote_config").Reply(payload);
    rig.core.remoteConfig.FetchRemoteConfig();
    rig.clock.Advance(0s);
  };

  // A game_config counts even beside an error_code. The cost of 5,000,000,000 does not fit in 32
  // bits.
  fetch(R"({"game_config":{"VipCost":5000000000,"HighLowBets":[100,500]},"error_code":5})");
  EXPECT_THAT(failures.raised, IsEmpty());
  EXPECT_THAT(rig.server.httpRequests.back().headers, Contains(Pair("X-Http-Key", "secret-http")));

  // The last payload has the cost as text. Each of the four raises one failure and leaves the
  // earlier values standing.
  for (const char* bad : {"", "{}", R"({"game_config":null})", R"({"game_config":{"VipCost":"1"}})"}) fetch(bad);
  EXPECT_THAT(failures.raised, SizeIs(4));
  EXPECT_EQ(RemoteConfig::Game().VipCost, 5'000'000'000);
  EXPECT_THAT(RemoteConfig::Game().HighLowBets, ElementsAre(100, 500));
  EXPECT_THAT(log.lines, AllOf(Contains(HasSubstr("ServerHost : live")), Each(Not(HasSubstr("secret")))));
}

}  // namespace
}  // namespace velmora
