#pragma once

#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora::house {

/// The house's SQLite file. Values reach a statement only as bound parameters, each statement is prepared once, and a
/// failure throws.
class Database {
 public:
  /// One result row, read from left to right.
  class Row {
   public:
    explicit Row(QVariantList values) : values_(std::move(values)) {}

    std::string Text() { return values_[next_++].toString().toStdString(); }
    int64_t Number() { return values_[next_++].toLongLong(); }
    int32_t Int() { return static_cast<int32_t>(Number()); }
    bool Flag() { return Number() != 0; }

   private:
    QVariantList values_;
    qsizetype next_ = 0;
  };

  /// Opens or makes the file in that folder, for its owner only and for one house at a time. A damaged file is set
  /// aside. Without a folder the data lives in memory.
  explicit Database(const std::string& folder);
  ~Database();

  /// Returns the number of rows changed.
  template <class... Values>
  int Run(std::string_view sql, const Values&... values) {
    return Change(sql, {ToVariant(values)...});
  }

  template <class... Values>
  std::vector<Row> Query(std::string_view sql, const Values&... values) {
    return Select(sql, {ToVariant(values)...});
  }

  template <class... Values>
  std::optional<Row> First(std::string_view sql, const Values&... values) {
    auto rows = Query(sql, values...);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

  /// The first column of the first row; 0 when there is none.
  template <class... Values>
  int64_t Number(std::string_view sql, const Values&... values) {
    auto row = First(sql, values...);
    return row ? row->Number() : 0;
  }

  /// Stores all that `work` changes or, if it throws, none of it. Calls may nest.
  void Atomically(const std::function<void()>& work);

  /// Calls `step` once each change is stored: after a statement that changed rows outside `Atomically`, and after the
  /// outermost `Atomically`; but not for what `step` itself changes. So what follows a change is done in the turn of
  /// whoever made it. One step at a time; an empty one ends the calls.
  void AfterEachChange(std::function<void()> step) { step_ = std::move(step); }

 private:
  struct Connection;

  template <class T>
  static QVariant ToVariant(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<qlonglong>(value);
    } else {
      return QString::fromStdString(std::string(value));
    }
  }

  int Change(std::string_view sql, const QVariantList& values);
  std::vector<Row> Select(std::string_view sql, const QVariantList& values);
  void Stored();

  std::unique_ptr<Connection> connection_;
  std::function<void()> step_;
  /// Of the calls of `Atomically` under way.
  int depth_ = 0;
  bool isStepping_ = false;
};

}  // namespace velmora::house
