#pragma once

#include <QDateTime>

#include <string>

/// Times are milliseconds since 1970. Days are those of this machine's time zone, because the client holds the date of
/// its last bonus against its own calendar.
namespace velmora::house {

inline int64_t DayOf(int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms).date().toJulianDay(); }

inline std::string LocalTime(int64_t ms) {
  return QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString();
}

inline std::string IsoTime(int64_t ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate).toStdString();
}

}  // namespace velmora::house
