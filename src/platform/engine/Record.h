#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/OrderedMap.h"

/// Makes a struct a record, whose JSON keys are the names of the listed fields:
///
///     struct LeftMatchData {
///       std::string match_id;
///       bool openLobby = false;
///       FIELDS(match_id, openLobby)
///     };
///
/// Fields are written in this order; an empty optional is left out. On reading, a missing or null key leaves the
/// default, an unknown key is ignored, and a wrong type or a number out of range throws `JsonError`.
#define FIELDS(...)                                   \
  using IsRecord = void;                              \
  template <class Visitor>                            \
  void VisitFields(Visitor&& visitor) {               \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

namespace velmora {
namespace detail {

template <class T>
concept Record = requires { typename T::IsRecord; };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Optional = requires(T value) { value.has_value(); };

/// Takes the first name off a list such as "a, b, c".
std::string_view TakeFieldName(std::string_view& names);
int64_t ParseIntegerKey(const std::string& key);
[[noreturn]] void ThrowOutOfRange(int64_t value);
[[noreturn]] void ThrowInField(std::string_view name, const JsonError& error);

template <class T>
T Narrow(int64_t value) {
  if (!std::in_range<T>(value)) ThrowOutOfRange(value);
  return static_cast<T>(value);
}

}  // namespace detail

template <class T>
Json ToJsonValue(const T& value) {
  if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (detail::Optional<T>) {
    return value ? ToJsonValue(*value) : Json();
  } else if constexpr (detail::Record<T>) {
    Json object = Json::Object();
    const auto add = [&](std::string_view name, Json field) {
      if (!field.IsNull()) object.Add(std::string(name), std::move(field));
    };
    // One visitor serves reading and writing; this one does not change the record.
    const_cast<T&>(value).VisitFields([&]([[maybe_unused]] std::string_view names, const auto&... fields) {
      (add(detail::TakeFieldName(names), ToJsonValue(fields)), ...);
    });
    return object;
  } else if constexpr (detail::Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) {
      if constexpr (std::is_integral_v<typename T::key_type>) {
        object.Add(std::to_string(key), ToJsonValue(item));
      } else {
        object.Add(key, ToJsonValue(item));
      }
    }
    return object;
  } else {
    Json list = Json::List();
    for (const typename T::value_type& item : value) list.Add(ToJsonValue(item));
    return list;
  }
}

template <class T>
T FromJsonValue(const Json& json);

namespace detail {

template <class T>
void ReadField(const Json& object, std::string_view name, T& field) {
  try {
    if (const Json& json = object[name]; !json.IsNull()) field = FromJsonValue<T>(json);
  } catch (const JsonError& error) {
    ThrowInField(name, error);
  }
}

}  // namespace detail

template <class T>
T FromJsonValue(const Json& json) {
  T value{};
  if (json.IsNull()) return value;
  if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsText();
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(detail::Narrow<std::underlying_type_t<T>>(json.AsInteger()));
  } else if constexpr (std::is_integral_v<T>) {
    value = detail::Narrow<T>(json.AsInteger());
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(json.AsReal());
  } else if constexpr (detail::Optional<T>) {
    value = FromJsonValue<typename T::value_type>(json);
  } else if constexpr (detail::Record<T>) {
    if (json.GetKind() != Json::Kind::Object) throw JsonError("Expected an object.");
    value.VisitFields([&]([[maybe_unused]] std::string_view names, auto&... fields) {
      (detail::ReadField(json, detail::TakeFieldName(names), fields), ...);
    });
  } else if constexpr (detail::Map<T>) {
    using Key = typename T::key_type;
    for (size_t i = 0; i < json.Keys().size(); ++i) {
      auto item = FromJsonValue<typename T::mapped_type>(json.Values()[i]);
      if constexpr (std::is_integral_v<Key>) {
        value[detail::Narrow<Key>(detail::ParseIntegerKey(json.Keys()[i]))] = std::move(item);
      } else {
        value[json.Keys()[i]] = std::move(item);
      }
    }
  } else {
    for (const Json& item : json.Items()) value.push_back(FromJsonValue<typename T::value_type>(item));
  }
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  return ToJsonValue(value).Dump();
}

template <class T>
T FromJson(std::string_view text) {
  return FromJsonValue<T>(Json::Parse(text));
}

/// For texts that other people wrote: nothing instead of an error.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
  try {
    return FromJson<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace velmora
