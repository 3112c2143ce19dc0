#pragma once

#include <QObject>

namespace velmora {

/// Starts a one-off flourish in QML, such as a dealer's nod.
class Trigger : public QObject {
  Q_OBJECT

 public:
  void Fire() { emit fired(); }

 signals:
  void fired();
};

}  // namespace velmora
