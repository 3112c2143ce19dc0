/*
 * Keeps the tick rows and the "select all" toggle in step and raises OnReceiversChanged so that
 * owners can ask for ReceiversIds again.
 */
#include "clubs/notices/ReceiverPicker.h"

namespace velmora {

void ReceiverPicker::Clear() {
  rows.Clear();
  // Unticks "select all" and tells listeners that no receiver is left.
  OnValueChanged(false);
}

void ReceiverPicker::Add(const link::User& user, const std::string& downloadTag) {
  ReceiverView& row = rows.Add(*this, user, downloadTag, rows.Count() + 1);
  row.onValueChanged = row.toggleButton.OnFlipped.Subscribe([this](bool isOn) { OnValueChanged(isOn); });
}

std::vector<std::string> ReceiverPicker::ReceiversIds() const {
  std::vector<std::string> ids;
  for (const ReceiverView& row : rows) {
    if (row.toggleButton.IsOn()) ids.push_back(row.userId);
  }
  return ids;
}

void ReceiverPicker::OnSelectAllToggle(bool isOn) {
  for (ReceiverView& row : rows) row.toggleButton.SetOn(isOn);
  OnReceiversChanged.Raise();
}

void ReceiverPicker::OnValueChanged(bool isOn) {
  // One unticked row is enough to make "all" untrue.
  if (!isOn) selectAll.SetOn(false);
  OnReceiversChanged.Raise();
}

}  // namespace velmora
