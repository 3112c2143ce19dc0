#pragma once

#include <string>

#include "platform/engine/Subscription.h"
#include "platform/engine/widgets/Widget.h"

namespace velmora {

/// The place at a seat where gifts start and land, and where the newest one stays. GiftAnchor.qml draws it.
class GiftAnchor : public Widget {
  Q_OBJECT
  Q_PROPERTY(QString name READ QmlName CONSTANT)
  Q_PROPERTY(QString picture READ QmlPicture NOTIFY changed)
  Q_PROPERTY(bool fresh READ IsFresh NOTIFY changed)

 public:
  explicit GiftAnchor(Visibility visibility = kShown);

  /// Unique; flights find the anchor by it.
  const std::string& Name() const { return name_; }
  /// Empty while no gift lies here.
  const std::string& Picture() const { return picture_; }
  /// A gift shows off for its first seconds.
  bool IsFresh() const { return fresh_; }

  void Land(const std::string& picture);
  void Clear();

 private:
  /// Lets the new gift show off, and then come to rest.
  void SetIdleState();
  QString QmlName() const { return QString::fromStdString(name_); }
  QString QmlPicture() const { return QString::fromStdString(picture_); }

  std::string name_;
  std::string picture_;
  bool fresh_ = false;
  Subscription settling_;
};

}  // namespace velmora
