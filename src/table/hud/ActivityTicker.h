#pragma once

#include <QObject>

#include <deque>
#include <string>

#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// Shows what happens at the table, one line after another. The last line stays.
class ActivityTicker : public View {
  Q_OBJECT
  WIDGET(FadePanel, playerActionNotificationPanel)
  WIDGET(Label, playerActionNotification)

 public:
  struct Line {
    std::string notification;
    /// Seconds before the next line may take its place.
    double waitTime = 0;
  };

  using View::View;

  void Add(Line line);

 private:
  Task<> ShowLines();

  /// The first is the one on show.
  std::deque<Line> notifications_;
};

}  // namespace velmora
