#pragma once

#include <QObject>

#include <string>

#include "common/table/MatchLabelModel.h"
#include "platform/engine/View.h"
#include "platform/engine/widgets/Button.h"

namespace velmora {

/// One row of the table list: a running table to join, or a template to create one from.
class MatchInfoView : public View {
  Q_OBJECT

  WIDGET(Label, tableId)
  WIDGET(Label, bootAmount)
  WIDGET(Label, buyInAmount)
  WIDGET(Label, playersCount)
  WIDGET(Button, joinBtn, kHidden)
  WIDGET(Button, createBtn, kHidden)
  WIDGET(Widget, rowColor, kHidden)

 public:
  using View::View;

  void PopulateView(const MatchLabelModel& matchLabelModel, const std::string& matchId, bool doCreateMatch);
  void ChangeBGColor(bool doChange) { rowColor.SetVisible(doChange); }

  Q_INVOKABLE void OnJoinClick() const;
  Q_INVOKABLE void OnCreateClick() const;

 private:
  std::string matchId_;
};

}  // namespace velmora
