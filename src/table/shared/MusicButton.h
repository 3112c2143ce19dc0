#pragma once

#include <QObject>

#include "platform/engine/View.h"

namespace velmora {

/// Switches the music off and on, and remembers it like the switch in the settings.
class MusicButton : public View {
  Q_OBJECT
  /// The name of an icon.
  WIDGET(Label, musicIcon)

 public:
  using View::View;

  Q_INVOKABLE void OnMusicBtnClick();

  Event<> OnToggled;

 private:
  void Awake() override { ShowState(); }
  void ShowState();
};

}  // namespace velmora
