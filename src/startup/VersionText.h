#pragma once

#include <QObject>

#include "core/session/HalvexSessionManager.h"
#include "platform/engine/View.h"

namespace velmora {

/// The build's version, for a corner of the screen.
class VersionText : public View {
  Q_OBJECT
  WIDGET(Label, label)

 public:
  using View::View;

 private:
  void Start() override { label.SetText(HalvexSessionManager::Instance().build.appVersion); }
};

}  // namespace velmora
