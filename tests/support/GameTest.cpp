/*
 * Hosts one application at a time on behalf of a test. The constructor routes Qt messages and log
 * lines into the test, Launch builds the application and ties its window to the simulated time and
 * the player, and Quit or Kill takes it down. Arrive and OpenTableList then steer by scene name
 * and taps, so they need a launched application.
 */
#include "support/GameTest.h"

#include <QQuickWindow>

#include "core/navigation/LoadingManager.h"

namespace velmora {
namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  } else {
    ADD_FAILURE() << message.toStdString();
  }
}

}  // namespace

GameTest::GameTest() {
  options.profileDir = profile_.path().toStdString();
  qInstallMessageHandler(FailOnWarning);
  SetLogSink([this, echo = qEnvironmentVariableIsSet("VELMORA_TEST_LOG")](LogLevel level, std::string_view line) {
    log.emplace_back(line);
    if (echo) LogToStandardError(level, line);
  });
}

GameTest::~GameTest() {
  // The sink captures this, so it has to go before the log it writes to does.
  SetLogSink({});
  qInstallMessageHandler(nullptr);
}

void GameTest::Launch(link::Transport& transport, const std::string& launchConfigUrl) {
  Kill();
  const Promise<std::string> url;
  // Resolved before the application receives it, so start-up never waits for the address.
  url.Resolve(launchConfigUrl);
  application_.emplace(options, Surroundings{time.clock, transport, edges, url});
  time.Pace(application_->Window());
  player.Attach(application_->Window());
}

void GameTest::Quit() {
  bool exited = false;
  // The handler writes to a local by reference; the subscription therefore has to end with this
  // call.
  const auto onExit = Engine::Instance().OnExit.Subscribe([&] { exited = true; });
  application_->Window().close();
  player.WaitUntil("the exit", [&] { return exited; });
  Kill();
  Pass(100ms);
}

void GameTest::Arrive(const std::string& scene) {
  player.WaitUntil("the scene " + scene + " without the overlay", [&] {
    return Engine::Instance().Scenes().ActiveSceneName() == scene && !LoadingManager::Instance().overlay.IsVisible();
  });
}

void GameTest::OpenTableList(TableType type) {
  // Indexed by the value of TableType: 0 taps teenPattiBtn, 3 pokerPattiBtn, and at() throws
  // beyond that.
  const std::array tiles{"teenPattiBtn", "variationBtn", "pokerBtn", "pokerPattiBtn"};
  player.Tap(tiles.at(static_cast<size_t>(type)));
  Arrive("Menu");
}

bool GameTest::Logged(const std::string& piece) const {
  return std::ranges::any_of(log, [&](const std::string& line) { return line.find(piece) != std::string::npos; });
}

}  // namespace velmora
