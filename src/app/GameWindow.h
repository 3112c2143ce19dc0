#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <list>
#include <map>
#include <memory>

#include "platform/engine/Subscription.h"

namespace velmora {

class Managers;

/// Shows Main.qml, and in it the active scene through the QML file named after the scene's class. It also tells the
/// engine what the desktop does to the window: minimising is a pause, closing a quit.
class GameWindow : public QQuickWindow {
  Q_OBJECT

 public:
  GameWindow(Managers& managers, QSize size);
  ~GameWindow() override;

 private:
  bool event(QEvent* event) override;
  /// On QML's loading thread, while the Splash waits for the server. A scene that is needed sooner is waited for.
  void CompileAhead();
  void ShowScene();
  std::unique_ptr<QQuickItem> Create(const QString& file, QVariantMap properties, QQuickItem& parent);

  QQmlEngine qml_;
  /// Kept, so that a scene is compiled only on its first visit.
  std::map<QString, QQmlComponent> components_;
  std::list<QQmlComponent> ahead_;
  std::unique_ptr<QQuickItem> main_;
  std::unique_ptr<QQuickItem> scene_;
  Subscription sceneLoaded_;
  Subscription sceneUnloading_;
  Subscription tidying_;
};

}  // namespace velmora
