#pragma once

#include <string>

#include "platform/engine/Promise.h"
#include "platform/engine/View.h"

namespace velmora {

/// Stands in for the social network's invitation page. There is no network to send through, so the invitation goes to
/// the clipboard, for the player to pass on.
class InviteDialog : public View {
  Q_OBJECT
  WIDGET(Panel, panel)
  WIDGET(Label, title)
  WIDGET(Label, message)

 public:
  using View::View;

  /// False if the player cancels.
  Task<bool> Offer(std::string titleText, std::string messageText);

  Q_INVOKABLE void OnCopyClick();
  Q_INVOKABLE void OnCancelClick() { Answer(false); }

 private:
  void Answer(bool accepted);

  Promise<bool> answer_;
};

}  // namespace velmora
