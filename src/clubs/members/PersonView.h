#pragma once

#include <QObject>

#include <string>

#include "common/UserData.h"
#include "platform/engine/View.h"
#include "platform/link/Records.h"

namespace velmora {

/// What every row that shows a person has: name, portrait, level, and the profile behind a tap.
class PersonView : public View {
  Q_OBJECT
  Q_PROPERTY(bool isVip READ IsVip CONSTANT)
  Q_PROPERTY(bool isMe READ IsMe CONSTANT)
  WIDGET(Label, serialNo)
  WIDGET(Label, memberName)
  WIDGET(Label, memberLevel)
  WIDGET(Image, profilePic)

 public:
  PersonView(Component& owner, const link::User& user, const std::string& downloadTag);

  bool IsMe() const;
  Q_INVOKABLE void OnUserNameClick() const;

  const std::string userId;

 protected:
  /// All zero if it cannot be read.
  const UserMetadata metadata_;

 private:
  bool IsVip() const { return metadata_.is_vip; }
};

/// The order in which people are listed.
bool IsNamedBefore(const link::User& a, const link::User& b);

}  // namespace velmora
