#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Record.h"

/// The texts of the socket's frames, for both ends of it.
namespace velmora::link {

/// What tells frames apart. A request's or an event's own keys lie beside these, so its record is read from the same
/// object.
struct FrameHead {
  std::optional<int64_t> id;
  std::optional<std::string> op;
  std::optional<std::string> event;
  Json result;
  std::optional<std::string> error;
  FIELDS(id, op, event, result, error)
};

/// A frame or an HTTP body as JSON. Throws `JsonError` unless it is one object.
Json ParseObject(std::string_view text);

/// The head's keys followed by those of the object `fields`.
std::string WriteFrame(const FrameHead& head, const Json& fields = Json::Object());

template <class Request>
std::string RequestFrame(std::optional<int64_t> id, const Request& request) {
  return WriteFrame({.id = id, .op = Request::kOperation}, ToJsonValue(request));
}

template <class Result>
std::string ResultFrame(int64_t id, const Result& result) {
  return WriteFrame({.id = id, .result = ToJsonValue(result)});
}

inline std::string ErrorFrame(int64_t id, std::string text) { return WriteFrame({.id = id, .error = std::move(text)}); }

template <class Pushed>
std::string EventFrame(const Pushed& event) {
  return WriteFrame({.event = Pushed::kEvent}, ToJsonValue(event));
}

}  // namespace velmora::link
