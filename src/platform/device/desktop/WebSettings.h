/*
 * Declares settings whose getters answer at once, while updating and fetching run as coroutines.
 * The address arrives as a promise, so the object can be built before it is known.
 */
#pragma once

#include "platform/device/RemoteSettings.h"
#include "platform/engine/Json.h"
#include "platform/engine/Promise.h"
#include "platform/link/Transport.h"

namespace velmora {

/// Remote settings as one flat JSON object at a web address.
class WebSettings final : public RemoteSettings {
 public:
  WebSettings(link::Transport& transport, Clock& clock, Promise<std::string> url)
      : transport_(transport), clock_(clock), url_(std::move(url)) {}

  void ForceUpdate() override;
  std::string GetString(const std::string& key) const override;
  int GetInt(const std::string& key) const override;
  bool GetBool(const std::string& key) const override;

 private:
  Task<> Update();
  Task<link::HttpReply> Fetch();

  // Transport and clock are borrowed and must outlive this object.
  link::Transport& transport_;
  Clock& clock_;
  Promise<std::string> url_;
  Json values_ = Json::Object();
  // Declared last, so it is destroyed before the members above it.
  TaskScope tasks_;
};

}  // namespace velmora
