#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Error.h"

namespace velmora {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Logging is off until a sink is set, and off again after an empty one.
void SetLogSink(LogSink sink);
bool IsLogEnabled();
void LogToStandardError(LogLevel level, std::string_view line);

namespace detail {

/// Flags print as True or False, enumerations as their number, errors as their trace.
template <class T>
decltype(auto) Printable(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return std::string_view(value ? "True" : "False");
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<long long>(value);
  } else if constexpr (std::is_same_v<T, Error>) {
    return value.Trace();
  } else {
    return value;
  }
}

template <class... Args>
using LineFormat = fmt::format_string<decltype(Printable(std::declval<const Args&>()))...>;

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogAt(LogLevel level, fmt::string_view format, const Args&... args) {
  if (IsLogEnabled()) WriteLog(level, format, fmt::make_format_args(Printable(args)...));
}

}  // namespace detail

template <class... Args>
void Log(detail::LineFormat<Args...> format, const Args&... args) {
  detail::LogAt(LogLevel::Info, format, args...);
}

template <class... Args>
void LogWarning(detail::LineFormat<Args...> format, const Args&... args) {
  detail::LogAt(LogLevel::Warning, format, args...);
}

template <class... Args>
void LogError(detail::LineFormat<Args...> format, const Args&... args) {
  detail::LogAt(LogLevel::Error, format, args...);
}

/// Runs `action` and logs an error that escapes it. For the places where the event loop or a queue calls in, so that
/// one bad message or handler costs only itself.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (...) {
    LogError("[{0}] : Unhandled error : {1}", where, Error::Current());
  }
}

}  // namespace velmora
