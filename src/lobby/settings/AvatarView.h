#pragma once

#include <QObject>

#include <string>

#include "core/state/CustomGameManager.h"
#include "platform/engine/View.h"
#include "platform/engine/widgets/Image.h"

namespace velmora {

/// One portrait of the avatar picker.
class AvatarView : public View {
  Q_OBJECT

  WIDGET(Image, profileImage)
  WIDGET(Widget, isSelected, kHidden)

 public:
  using View::View;

  /// Takes the name of a built-in avatar, which also becomes the row's object name.
  void SetProfileImage(const std::string& image) {
    setObjectName(QString::fromStdString(image));
    profileImage.SetSource(AvatarLoader::BuiltInSource(image));
    isSelected.SetVisible(image == CustomGameManager::Instance().User().avatar_url);
  }
};

}  // namespace velmora
