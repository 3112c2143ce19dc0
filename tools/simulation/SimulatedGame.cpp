/*
 * Joins the application, a house and a driver on one manual clock and signs a guest in through the
 * screens. SignIn has to come before Account and HandsPlayed, since it learns the user's id.
 */
#include "tools/simulation/SimulatedGame.h"

#include "common/battle/Stakes.h"
#include "core/navigation/GameSceneConfig.h"
#include "platform/engine/Chance.h"
#include "tools/simulation/SilentEdges.h"

namespace velmora {
namespace {

constexpr int64_t kFortune = 50'000'000;

}  // namespace

SimulatedGame::SimulatedGame(uint32_t seed) : house(time.clock, {.listen = "", .seed = seed}) {
  // Seeded before the application exists, so its start is repeatable too.
  SeedRandom(seed);
  const Promise<std::string> url;
  url.Resolve(DirectLine::kLaunchConfigUrl);
  application_.emplace(LaunchOptions{.profileDir = profile_.path().toStdString()},
                       Surroundings{time.clock, line, SilentEdges(), url});
  time.Pace(application_->Window());
  driver.Attach(application_->Window());
}

void SimulatedGame::SignIn() {
  // The subscription ends with this method, so a later reconnection does not refill the wallet.
  const auto onConnected = house.connections.OnConnected.Subscribe([this](const std::string& userId) {
    userId_ = userId;
    house.ledger.SetWallet(userId, kFortune);
    house.clubs.SetPlace({userId, house.clubs.Search("ROYAL TRAIL", 1).at(0).id, ClubState::MEMBER});
  });
  driver.Tap("GuestLoginBtnClick");
  driver.Type("Asha");
  driver.Tap("OnSubmit");
  driver.ExpectScene(GameSceneConfig::MenuScene);
  driver.Tap("collectBonusBtn");
}

int SimulatedGame::HandsPlayed() const {
  const house::Account account = Account();
  // With four rounds to a battle, 10 hands and 2 battles make 18.
  return account.handsPlayed + account.battlesPlayed * Battle::kRoundCount;
}

}  // namespace velmora
