/*
 * Fetches the launch configuration and keeps the last good answer as a JSON object, which the
 * getters read with a check of each value's kind. `ForceUpdate` starts `Update`, which raises
 * `OnCompleted` when it is done.
 */
#include "platform/device/desktop/WebSettings.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/link/WithTimeout.h"

namespace velmora {
namespace {

constexpr Duration kTimeout = 10s;

}  // namespace

void WebSettings::ForceUpdate() {
  // Stopping the old fetch first keeps its late answer from replacing newer values.
  tasks_.StopAll();
  tasks_.Run(Update());
}

std::string WebSettings::GetString(const std::string& key) const {
  const Json& value = values_[key];
  return value.GetKind() == Json::Kind::Text ? value.AsText() : "";
}

int WebSettings::GetInt(const std::string& key) const {
  const Json& value = values_[key];
  // A number beyond the range of `int` reads as 0 instead of being cut: 3000000000 does not turn
  // into -1294967296.
  const bool fits = value.GetKind() == Json::Kind::Integer && std::in_range<int>(value.AsInteger());
  return fits ? static_cast<int>(value.AsInteger()) : 0;
}

bool WebSettings::GetBool(const std::string& key) const {
  const Json& value = values_[key];
  return value.GetKind() == Json::Kind::Bool && value.AsBool();
}

Task<> WebSettings::Update() {
  // Callers subscribe after asking, and must not miss a failure that is known at once.
  co_await Delay(clock_, 0s);
  int status = 0;
  bool changed = false;
  try {
    // The limit also covers the wait for the address, which happens inside `Fetch`.
    const link::HttpReply reply = co_await link::WithTimeout(clock_, kTimeout, Fetch());
    if (reply.status == 200) {
      Json values = Json::Parse(reply.body);
      if (values.GetKind() != Json::Kind::Object) throw JsonError("Expected an object.");
      // Compared as text, and before the new values are moved in.
      changed = values.Dump() != values_.Dump();
      values_ = std::move(values);
    }
    // Set only after the body was accepted, so a 200 with unreadable JSON reports 0. A 404 reports
    // 404 and leaves the old values.
    status = reply.status;
  } catch (...) {
    LogError("[WebSettings/Update] : The launch configuration was not fetched : {0}", Error::Current().Message());
  }
  OnCompleted.Raise(true, changed, status);
}

Task<link::HttpReply> WebSettings::Fetch() {
  const std::string url = co_await url_.Result();
  co_return co_await transport_.Fetch({.url = url});
}

}  // namespace velmora
