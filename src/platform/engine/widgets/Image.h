/*
 * SetSource hands the field to the inherited Set, and QML reads it back through QmlSource, which
 * converts the UTF-8 string to a QString.
 */
#pragma once

#include "platform/engine/widgets/Widget.h"

namespace velmora {

/// A picture, named by its URL.
class Image : public Widget {
  Q_OBJECT
  Q_PROPERTY(QString source READ QmlSource NOTIFY changed)

 public:
  using Widget::Widget;

  const std::string& Source() const { return source_; }
  void SetSource(const std::string& source) { Set(source_, source); }

 private:
  QString QmlSource() const { return QString::fromStdString(source_); }

  std::string source_;
};

}  // namespace velmora
