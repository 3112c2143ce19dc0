/*
 * Builds the window's contents from QML: the root item first, then one item for the active scene,
 * placed in the root's sceneLayer when the scene director reports a scene loaded. Unloading drops
 * that item, while its compiled component stays for the next visit. Window and key events pass
 * through one handler, which turns some of them into calls on the engine or the root item and
 * leaves the rest to Qt.
 */
#include "app/GameWindow.h"

#include <QIcon>
#include <QQmlContext>

#include "app/Managers.h"
#include "app/Tuning.h"
#include "ui/theme/Fonts.h"

namespace velmora {
namespace {

/// By then the overlay has gone, and with it the last of the scene before.
constexpr Duration kSceneSettled = 2s;

QUrl UrlOf(const QString& file) { return QUrl("qrc:/qt/qml/Velmora/App/" + file + ".qml"); }

}  // namespace

GameWindow::GameWindow(Managers& managers, QSize size) {
  setTitle("Velmora");
  setIcon(QIcon(":/assets/art/app_icon.svg"));
  setMinimumSize({320, 180});
  resize(size);
  contentItem()->setSize(size);
  InstallFontFallbacks();

  qml_.addImportPath("qrc:/qt/qml");
  // Set before the first item is created, so that its bindings already find the name.
  qml_.rootContext()->setContextProperty("localization", &managers.localization);
  main_ = Create("Main", {{"managers", QVariant::fromValue(&managers)}}, *contentItem());

  SceneDirector& scenes = Engine::Instance().Scenes();
  sceneLoaded_ = scenes.OnSceneLoaded.Subscribe([this](const std::string&) { ShowScene(); });
  sceneUnloading_ = scenes.OnSceneUnloading.Subscribe([this] { scene_.reset(); });
  // Once only. Connected for good, it would add three more components to the list after each
  // frame.
  connect(this, &QQuickWindow::frameSwapped, this, &GameWindow::CompileAhead, Qt::SingleShotConnection);
  connect(this, &QWindow::windowStateChanged,
          [](Qt::WindowState state) { Engine::Instance().SetPaused(state == Qt::WindowMinimized); });
}

// The handler is a lambda without a receiver, so it would stay connected while the base classes
// are torn down. From here on a change of state no longer reaches the engine.
GameWindow::~GameWindow() { disconnect(this, &QWindow::windowStateChanged, nullptr, nullptr); }

bool GameWindow::event(QEvent* event) {
  if (event->type() == QEvent::Close) {
    // The window stays until the server has been told goodbye.
    event->ignore();
    Engine::Instance().Quit();
    return true;
  }
  const auto* key = dynamic_cast<QKeyEvent*>(event);
  // The overlay stops a second tap on a form's button; this stops a second Enter in its field.
  const bool submits = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
  if (submits && LoadingManager::Instance().IsLoading()) return true;
  if (key && key->key() == Qt::Key_Escape) {
    // A held Escape goes back once: its repeats and its release are swallowed too, but do nothing.
    if (key->type() == QEvent::KeyPress && !key->isAutoRepeat()) QMetaObject::invokeMethod(main_.get(), "goBack");
    return true;
  }
  return QQuickWindow::event(event);
}

void GameWindow::CompileAhead() {
  for (const char* file : {"LoginScene", "MenuScene", "GameScene"}) {
    // These are never instantiated. They keep the compiled types in the engine, where the
    // component that Create makes for the same URL finds them.
    ahead_.emplace_back(&qml_, UrlOf(file), QQmlComponent::Asynchronous);
  }
}

void GameWindow::ShowScene() {
  Component* scene = Engine::Instance().Scenes().ActiveScene();
  // The class name carries its namespace: "velmora::GameScene" gives "GameScene", and so
  // GameScene.qml. A new scene class needs a QML file of exactly that name.
  const QString file = QString(scene->metaObject()->className()).section("::", -1);
  scene_ = Create(file, {{"scene", QVariant::fromValue(scene)}}, *main_->property("sceneLayer").value<QQuickItem*>());
  tidying_ = Engine::Instance().RealClock().After(kSceneSettled, ReturnFreeMemory);
}

std::unique_ptr<QQuickItem> GameWindow::Create(const QString& file, QVariantMap properties, QQuickItem& parent) {
  QQmlComponent& component = components_.try_emplace(file, &qml_, UrlOf(file)).first->second;
  // This is the visual parent, which does not own the item; the returned pointer does. As an
  // initial property it is there before the item's bindings first run.
  properties["parent"] = QVariant::fromValue(&parent);
  auto* item =
      component.isReady() ? qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)) : nullptr;
  if (!item) qFatal("%s", qPrintable(component.errorString()));
  return std::unique_ptr<QQuickItem>(item);
}

}  // namespace velmora
