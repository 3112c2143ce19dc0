#include "platform/engine/widgets/RowModel.h"

#include <algorithm>

#include "platform/engine/Component.h"

namespace velmora {
namespace {

/// A removed row stays in memory this long, because its handler may still be running and its delegate still bound.
constexpr Duration kGrace = 2s;

}  // namespace

QVariant RowModel::data(const QModelIndex& index, int /*role*/) const {
  if (index.row() < 0 || index.row() >= Count()) return {};
  return QVariant::fromValue(&RowAt(index.row()));
}

void RowModel::InsertRow(int index, std::unique_ptr<QObject> row) {
  // A parent keeps QML's garbage collector away from the row.
  row->setParent(this);
  if (auto* component = qobject_cast<Component*>(row.get())) component->Wake();
  beginInsertRows({}, index, index);
  rows_.insert(rows_.begin() + index, std::move(row));
  endInsertRows();
  emit countChanged();
}

void RowModel::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return;
  beginRemoveRows({}, index, index);
  auto row = std::move(rows_[index]);
  rows_.erase(rows_.begin() + index);
  endRemoveRows();
  Bury(std::move(row));
  emit countChanged();
}

void RowModel::Remove(const QObject& row) {
  RemoveAt(static_cast<int>(std::ranges::find(rows_, &row, &std::unique_ptr<QObject>::get) - rows_.begin()));
}

void RowModel::Clear() {
  if (rows_.empty()) return;
  beginResetModel();
  auto rows = std::exchange(rows_, {});
  endResetModel();
  for (auto& row : rows) Bury(std::move(row));
  emit countChanged();
}

void RowModel::Bury(std::unique_ptr<QObject> row) {
  if (auto* component = qobject_cast<Component*>(row.get())) component->Retire();
  auto grace = Engine::Instance().RealClock().After(
      kGrace, [this] { std::erase_if(removed_, [](const Removed& entry) { return !entry.grace.IsActive(); }); });
  removed_.push_back({std::move(row), std::move(grace)});
}

}  // namespace velmora
