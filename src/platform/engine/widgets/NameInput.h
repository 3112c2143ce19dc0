#pragma once

#include <optional>
#include <string>

#include "platform/engine/widgets/Input.h"

namespace velmora {

/// A field for the name that others will see. It takes no more than a name may hold, so that the name typed is the
/// name kept; asked for a name while it holds none, it says so until the next keystroke.
class NameInput : public Input {
  Q_OBJECT
  Q_PROPERTY(bool saysEmpty READ SaysEmpty NOTIFY changed)

 public:
  explicit NameInput(int characterLimit);

  bool SaysEmpty() const { return saysEmpty_; }
  /// Holds `text`, and no longer says that the name was empty.
  void Reset(const std::string& text = {});
  /// The name, its spaces tidied; nothing if that leaves no name, which the field then says.
  std::optional<std::string> Name();

 private:
  bool saysEmpty_ = false;
  Subscription edits_;
};

}  // namespace velmora
