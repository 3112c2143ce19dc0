#pragma once

#include <QDateTime>

#include <chrono>
#include <string>

/// The house's calendar, which is UTC. Times are milliseconds since 1970.
namespace velmora::house {

inline int64_t DayOf(int64_t ms) { return std::chrono::milliseconds(ms) / std::chrono::days(1); }

inline QDateTime DateTimeOf(int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); }

inline std::string IsoTime(int64_t ms) { return DateTimeOf(ms).toString(Qt::ISODate).toStdString(); }

}  // namespace velmora::house
