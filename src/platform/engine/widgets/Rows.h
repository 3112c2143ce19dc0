#pragma once

#include "platform/engine/widgets/RowModel.h"

namespace velmora {

/// A list that owns its rows. A row is a view (constructed with its owner, and woken here) or a bare widget.
template <class Row>
class Rows : public RowModel {
 public:
  class Iterator {
   public:
    Iterator(const Rows& rows, int index) : rows_(&rows), index_(index) {}
    Row& operator*() const { return (*rows_)[index_]; }
    void operator++() { ++index_; }
    bool operator==(const Iterator&) const = default;

   private:
    const Rows* rows_;
    int index_;
  };

  template <class... Args>
  Row& Add(Args&&... args) {
    return Insert(Count(), std::forward<Args>(args)...);
  }

  template <class... Args>
  Row& Insert(int index, Args&&... args) {
    auto row = std::make_unique<Row>(std::forward<Args>(args)...);
    Row& added = *row;
    InsertRow(index, std::move(row));
    return added;
  }

  /// Throws `std::out_of_range` for an index that is not a row's.
  Row& operator[](int index) const { return static_cast<Row&>(RowAt(index)); }

  template <class Predicate>
  Row* Find(Predicate matches) const {
    for (Row& row : *this) {
      if (matches(row)) return &row;
    }
    return nullptr;
  }

  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, Count()}; }
};

}  // namespace velmora
