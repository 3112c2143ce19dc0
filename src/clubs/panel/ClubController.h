#pragma once

#include <QObject>

#include <string>

#include "core/session/ServerCall.h"
#include "platform/engine/Component.h"
#include "platform/link/Records.h"

namespace velmora {

class ClubView;

/// Carries the club service's results and the server's club notices to the Menu's club screens, and asks for whatever
/// keeps those in step with the server.
class ClubController : public Component {
  Q_OBJECT

 public:
  ClubController(Component& owner, ClubView& clubView) : Component(owner), clubView_(clubView) {}

  /// A club has been paid for.
  Event<> OnChipsSpent;

 private:
  void OnEnable() override;
  void Start() override;

  void ListenToClubResults();
  void ListenToMemberResults();
  /// Logs `text` and runs `action` with the event's record, reporting an error that escapes it.
  template <class Record, class Action>
  void OnSuccess(Event<Record>& event, const std::string& handler, const std::string& text, Action action);
  void OnFailure(Event<ClientErrorEventArgs>& event, const std::string& handler,
                 std::function<void(const Error&)> then = {});
  static void HandleNotification(const link::Notification& notification);

  ClubView& clubView_;
};

}  // namespace velmora
