/*
 * Puts the engine, managers, scenes and window together and takes them apart in a fixed order.
 * Scenes are registered as factories, so each one is built only when the director loads it.
 */
#include "app/Application.h"

#include <QThreadPool>

#include "app/GameWindow.h"
#include "app/Managers.h"
#include "app/Tuning.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/MenuScene.h"
#include "app/scenes/SplashScene.h"
#include "app/scenes/TpBattleScene.h"
#include "core/navigation/GameSceneConfig.h"

namespace velmora {
namespace {

template <class Scene>
void Register(SceneDirector& scenes, const std::string& name) {
  scenes.Register(name, [] { return std::make_unique<Scene>(); });
}

}  // namespace

Application::Application(const LaunchOptions& options, Surroundings surroundings)
    : engine_(surroundings.clock), managers_(std::make_unique<Managers>(options, std::move(surroundings))) {
  SceneDirector& scenes = engine_.Scenes();
  Register<SplashScene>(scenes, GameSceneConfig::SpashScreenScene);
  Register<LoginScene>(scenes, GameSceneConfig::LoginScene);
  Register<MenuScene>(scenes, GameSceneConfig::MenuScene);
  Register<GameScene>(scenes, GameSceneConfig::GameScene);
  Register<TpBattleScene>(scenes, GameSceneConfig::TpBattleScene);

  TuneMemory();
  managers_->Wake();
  ChooseRenderer();
  window_ = std::make_unique<GameWindow>(*managers_, options.windowSize);
  scenes.Load(GameSceneConfig::SpashScreenScene);
  // Carrying out the load at once puts the Splash scene in place before the window is shown.
  scenes.ApplyPendingLoad();
  window_->show();
}

// Scenes go first and the managers last. The window was built on a reference to the managers, so
// it has to go while they still exist.
Application::~Application() {
  engine_.Scenes().Unload();
  window_.reset();
  // A picture that is still being drawn needs the fonts, which go with Qt's application object.
  QThreadPool::globalInstance()->waitForDone();
  managers_->Retire();
}

QQuickWindow& Application::Window() { return *window_; }

}  // namespace velmora
