#pragma once

#include <QObject>

#include <string>

#include "common/table/TableInfoModel.h"
#include "platform/engine/View.h"

namespace velmora {

/// What the table-information popup says: stakes and limits, and the rules of the game in play.
class TableInfoView : public View {
  Q_OBJECT
  WIDGET(Panel, teenpattiPanel)
  WIDGET(Panel, pokerPanel)
  /// The blinds at a Poker table.
  WIDGET(Label, bootAmount)
  WIDGET(Label, playerLimit)
  WIDGET(Label, potLimit)
  WIDGET(Label, blindLimit)
  WIDGET(Label, maxBet)
  WIDGET(Label, tableDescriptionText)

 public:
  using View::View;

  void SetTableInfo(const TableInfoModel& info, const TableDescription& description, GameMode gameMode);
  /// A battle has rules, but no figures to show.
  void SetTableDescriptionForTeenPattiBattle(const std::string& description) {
    tableDescriptionText.SetText(description);
  }

 private:
  void SetTableForTeenpatti(const TableInfoModel& info);
  void SetTableForPoker(const TableInfoModel& info);
  void SetTableDescriptionForTeenPatti(const TableDescription& description, GameMode gameMode);
};

}  // namespace velmora
