#pragma once

#include "platform/engine/widgets/Widget.h"

namespace velmora {

/// A text. Its tone ("good", "bad", "gold", "muted" or none) says what it means; the theme picks the colour.
class Label : public Widget {
  Q_OBJECT
  Q_PROPERTY(QString text READ QmlText NOTIFY changed)
  Q_PROPERTY(QString tone READ QmlTone NOTIFY changed)

 public:
  using Widget::Widget;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { Set(text_, text); }
  const std::string& Tone() const { return tone_; }
  void SetTone(const std::string& tone) { Set(tone_, tone); }

 private:
  QString QmlText() const { return QString::fromStdString(text_); }
  QString QmlTone() const { return QString::fromStdString(tone_); }

  std::string text_;
  std::string tone_;
};

}  // namespace velmora
