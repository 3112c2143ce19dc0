#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "clubs/notices/ReceiverView.h"

namespace velmora {

/// A numbered list of people to tick, one by one or all at once.
class ReceiverPicker : public View {
  Q_OBJECT
  WIDGET(Rows<ReceiverView>, rows)
  WIDGET(Toggle, selectAll)

 public:
  using View::View;

  void Clear();
  /// The new row is not ticked.
  void Add(const link::User& user, const std::string& downloadTag = {});
  std::vector<std::string> ReceiversIds() const;

  Event<> OnReceiversChanged;

 private:
  void Awake() override { ListenAlways(selectAll.OnFlipped, &ReceiverPicker::OnSelectAllToggle); }
  void OnSelectAllToggle(bool isOn);
  void OnValueChanged(bool isOn);
};

}  // namespace velmora
