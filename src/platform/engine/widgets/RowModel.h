#pragma once

#include <QAbstractListModel>

#include <memory>
#include <vector>

#include "platform/engine/Subscription.h"

namespace velmora {

/// What QML sees of `Rows<T>`: a list model whose one role, `row`, is the row's object.
class RowModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ Count NOTIFY countChanged)

 public:
  int Count() const { return static_cast<int>(rows_.size()); }
  bool IsEmpty() const { return rows_.empty(); }

  /// A row may remove itself, or clear its list, from one of its own handlers.
  void RemoveAt(int index);
  void Remove(const QObject& row);
  void Clear();

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

 signals:
  void countChanged();

 protected:
  void InsertRow(int index, std::unique_ptr<QObject> row);
  QObject& RowAt(int index) const { return *rows_.at(index); }

 private:
  struct Removed {
    std::unique_ptr<QObject> row;
    Subscription grace;
  };

  void Bury(std::unique_ptr<QObject> row);

  std::vector<std::unique_ptr<QObject>> rows_;
  std::vector<Removed> removed_;
};

}  // namespace velmora
