#pragma once

#include <QObject>

#include "clubs/members/PersonView.h"
#include "common/NumberConvertor.h"

namespace velmora {

/// A person who can be ticked to get a notice or an invitation.
class ReceiverView : public PersonView {
  Q_OBJECT
  WIDGET(Label, coinsText)
  WIDGET(Toggle, toggleButton)

 public:
  ReceiverView(Component& owner, const link::User& user, const std::string& downloadTag, int sNo)
      : PersonView(owner, user, downloadTag) {
    serialNo.SetText(std::to_string(sNo));
    coinsText.SetText(NumberConvertor::NumberToCoinsFormat(metadata_.c_chips));
  }

  Subscription onValueChanged;
};

}  // namespace velmora
