#pragma once

#include <QObject>
#include <QStringList>

#include <utility>

#include "platform/engine/widgets/Widget.h"

namespace velmora {

/// One of a few fixed options.
class Choice : public Widget {
  Q_OBJECT
  Q_PROPERTY(QStringList options MEMBER options_ CONSTANT)
  Q_PROPERTY(int index READ Index NOTIFY changed)

 public:
  explicit Choice(QStringList options) : options_(std::move(options)) {}

  int Index() const { return index_; }
  /// An index that is no option's selects the first.
  Q_INVOKABLE void Select(int index) { Set(index_, index >= 0 && index < options_.size() ? index : 0); }

 private:
  QStringList options_;
  int index_ = 0;
};

}  // namespace velmora
