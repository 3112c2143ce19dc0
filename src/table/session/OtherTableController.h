#pragma once

#include <QObject>

#include <optional>
#include <string>

#include "platform/link/SocketRecords.h"
#include "table/TableScene.h"
#include "table/hud/OtherTableView.h"

namespace velmora {

struct MatchDataSendEventArgs;

/// Follows a second joined table through its messages, and moves the player over to it.
class OtherTableController : public Component {
  Q_OBJECT
  EXPOSE(otherTableView)

 public:
  OtherTableController(Component& owner, const TableScene& scene)
      : Component(owner), otherTableView(*this, *this, scene.lobby), scene_(scene) {}

  /// After a snapshot: picks the widget's face by the tables that are joined.
  void SetOtherTableView();
  /// Without a table, offers to join one.
  void HandleOtherTableClick(const std::string& matchId);

  OtherTableView otherTableView;

 private:
  void OnEnable() override;
  void Update() override;
  void HandleRecievedData(const link::MatchState& message);
  void OnMatchDataSendSuccess(const MatchDataSendEventArgs& sent);
  void OnMatchDataSendFailure(const MatchDataSendEventArgs& sent);

  const TableScene& scene_;
  /// The table on show. Its messages wait in their queue while there is none.
  std::optional<OtherTableInfoModel> other_;
};

}  // namespace velmora
