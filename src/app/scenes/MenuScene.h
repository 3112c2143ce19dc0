#pragma once

#include <QObject>

#include "common/NumberConvertor.h"
#include "core/navigation/LoadingManager.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/View.h"

namespace velmora {

class MenuScene : public Component {
  Q_OBJECT
  WIDGET(Label, userName)
  WIDGET(Label, userChips)

 private:
  void Start() override {
    const UserData& user = CustomGameManager::Instance().userModel->userData;
    userName.SetText(user.display_name);
    userChips.SetText(NumberConvertor::NumberToCoinsFormat(user.metadata->c_chips));
    LoadingManager::Instance().HideLoadingPanel(true, 0.7);
  }
};

}  // namespace velmora
