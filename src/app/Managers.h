#pragma once

#include <QObject>

#include "app/Application.h"
#include "battle/entry/BattleManager.h"
#include "clubs/service/ClubManager.h"
#include "core/CoreServices.h"
#include "lobby/economy/AdManager.h"
#include "lobby/tables/MatchListManager.h"
#include "platform/device/desktop/DesktopDevice.h"
#include "startup/audio/AudioManager.h"
#include "startup/clock/TimeManager.h"
#include "startup/localization/LocalizationManager.h"

namespace velmora {

/// Everything that outlives a scene, in the order it wakes. Main.qml shows the parts that have a face.
class Managers : public Component {
  Q_OBJECT
  EXPOSE(device)
  EXPOSE(core)

 public:
  Managers(const LaunchOptions& options, Surroundings surroundings);

  Q_INVOKABLE void OnBackKey() { Engine::Instance().PressBack(); }

  DesktopDevice device;
  CoreServices core;
  LocalizationManager localization{*this};
  AudioManager audio{*this};
  TimeManager time{*this};
  MatchListManager matchList{*this};
  AdManager adverts{*this};
  ClubManager clubs{*this, core.sessionManager};
  BattleManager battles;
};

}  // namespace velmora
