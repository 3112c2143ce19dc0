#pragma once

#include <QObject>

#include "platform/engine/Component.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Input.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/Number.h"
#include "platform/engine/widgets/Panel.h"
#include "platform/engine/widgets/Rows.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Toggle.h"
#include "platform/engine/widgets/Trigger.h"

/// Lets QML read a member of this class, as a constant property of the same name.
#define EXPOSE(name)                                   \
  Q_PROPERTY(QObject* name READ name##Object CONSTANT) \
 public:                                               \
  QObject* name##Object() { return &name; }  // NOLINT(bugprone-macro-parentheses): a member's name, not an expression

/// A public widget that QML can bind to. Further arguments go to its constructor.
#define WIDGET(Type, name, ...) \
  EXPOSE(name)                  \
  Type name{__VA_ARGS__};

/// A public view inside this component. Further arguments go to its constructor, after the owner.
#define SUBVIEW(Type, name, ...) \
  EXPOSE(name)                   \
  Type name{*this, __VA_ARGS__};

namespace velmora {

/// A component that holds the state of a piece of screen in widgets, and whose invokable handlers QML calls on a tap.
/// The QML file of the same name lies beside it and holds only layout and look.
class View : public Component {
  Q_OBJECT

 public:
  explicit View(Component& owner) : Component(owner) {}
};

}  // namespace velmora
