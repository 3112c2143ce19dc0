#pragma once

#include <QObject>

#include "lobby/settings/AvatarView.h"
#include "platform/engine/widgets/Rows.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// Lets the player choose one of the built-in avatars. Its scene sends the change and closes it.
class AvatarSelectionView : public View {
  Q_OBJECT

  WIDGET(PopupPanel, avatarSelectionPopup)
  WIDGET(Rows<AvatarView>, profileImages)

 public:
  explicit AvatarSelectionView(Component& owner) : View(owner) { EnableWith(avatarSelectionPopup); }

  Q_INVOKABLE void OnSelectProfileImage(const QString& avatar, int selectedProfileTextureIndex);
  Q_INVOKABLE void Close();

  /// With the index of the pick, whose name the held user record has by then.
  Event<int> OnAvatarChanged;

 private:
  void OnEnable() override { SetProfileImages(); }
  void SetProfileImages();
};

}  // namespace velmora
