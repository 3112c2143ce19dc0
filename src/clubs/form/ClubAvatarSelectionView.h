#pragma once

#include <QObject>
#include <QStringList>

#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The form's crest and the picker behind it. The choice itself is kept by the club service.
class ClubAvatarSelectionView : public View {
  Q_OBJECT
  Q_PROPERTY(QStringList clubAvatars READ ClubAvatars CONSTANT)
  WIDGET(Image, clubAvatarImage)
  WIDGET(Number, selectedIndex)
  WIDGET(PopupPanel, clubAvatarPopupPanel)

 public:
  using View::View;

  void SetAvatarImage();
  Q_INVOKABLE void AccessClubAvatarPopupPanel() { clubAvatarPopupPanel.Show(); }
  Q_INVOKABLE void SetupClubAvatar(int index);

 private:
  static QStringList ClubAvatars();
};

}  // namespace velmora
