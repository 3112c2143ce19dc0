#pragma once

#include <QObject>

#include <string>

#include "common/table/TableEnums.h"
#include "core/session/MatchEventArgs.h"
#include "lobby/tables/MatchListingView.h"
#include "platform/engine/Singleton.h"

namespace velmora {

/// The table picker of the Menu and of the table scene: it lists, searches, creates and joins tables. The outcome of a
/// creation or a join goes to whoever listens in the current scene.
class MatchListManager : public Component, public Singleton<MatchListManager> {
  Q_OBJECT

  SUBVIEW(MatchListingView, matchListingView)

 public:
  explicit MatchListManager(Component& owner) : Component(owner) {}

  /// Asks for the tables of one kind; the list opens with the answer.
  void Play(TableType table_type, bool is_vip);
  void PlayTableType(TableType table_type);
  void PlayTableLevel() const { SearchTables(); }
  void SearchTables() const;
  void SearchGameTableById(const std::string& tableId) const;
  /// After a listed table has turned out to be gone.
  Task<> FetchMatchesAgain() const;

  /// `showMatchesPanel` comes back with a failure, and says that the join started from the list.
  void JoinMatch(const std::string& matchid, bool showMatchesPanel) const;
  /// Has the server open a table from the template with this id.
  void CreateMatch(const std::string& matchId) const;

 private:
  void OnEnable() override;
  void OnGetAvailableMatchesSuccess(const AvailableMatchEventArgs& args);
  static void RecordAnalytics(TableType tableType, bool isVip);

  TableType selectedTableType_ = TableType::NORMAL;
  bool selectedVipTable_ = false;
};

}  // namespace velmora
