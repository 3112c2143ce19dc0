#include <gtest/gtest.h>

#include "house/House.h"
#include "platform/engine/ManualClock.h"
#include "tools/fuzz/Script.h"
#include "tools/fuzz/Target.h"

namespace velmora::fuzz {
namespace {

using namespace house;

/// The bytes of one connection to the house. In them $server, $http and $token stand for its two keys and a session,
/// and $length for the length of that request's body, which ends at the next blank line.
class HttpTarget final : public Target {
 public:
  bool TakesScripts() const override { return false; }

  void Run(std::string_view input) override {
    const LogCheck logCheck;
    // Opening a house takes as long as hundreds of requests.
    if (runs_++ % kRunsOfAHouse == 0) Open();
    std::string bytes(input);
    Replace(bytes, "$server", [&](size_t) { return house_->configuration.serverKey; });
    Replace(bytes, "$http", [&](size_t) { return house_->configuration.httpKey; });
    Replace(bytes, "$token", [&](size_t) { return token_; });
    Replace(bytes, "$length", [&](size_t at) {
      const size_t body = std::min(bytes.find(kBlankLine, at), bytes.size()) + kBlankLine.size();
      return std::to_string(std::min(bytes.find(kBlankLine, body), std::max(bytes.size(), body)) - body);
    });
    try {
      Serve(bytes);
    } catch (const Refusal& refusal) {
      Check(HttpResponse::Of(refusal));
    }
  }

 private:
  static constexpr int kRunsOfAHouse = 2'000;
  static constexpr std::string_view kBlankLine = "\r\n\r\n";

  void Open() {
    house_.emplace(clock_, Options{.listen = "", .seed = 1});
    token_ = house_->sessions.Issue(house_->accounts.Create(Origin::Device, "device"));
  }

  void Serve(std::string_view bytes) {
    for (auto head = ParseHttpHead(bytes); head && std::ssize(bytes) >= head->size + head->bodySize;
         head = ParseHttpHead(bytes)) {
      head->request.body = bytes.substr(head->size, head->bodySize);
      head->request.isLoopback = true;
      Check(house_->api.Handle(head->request));
      bytes.remove_prefix(head->size + head->bodySize);
      if (bytes.starts_with(kBlankLine)) bytes.remove_prefix(kBlankLine.size());
    }
  }

  static void Check(const HttpResponse& response) {
    EXPECT_TRUE(TryParse(response.body)) << response.Bytes();
    EXPECT_NE(response.status, Refusal::kInternalError);
  }

  static void Replace(std::string& bytes, std::string_view name, const std::function<std::string(size_t at)>& value) {
    for (size_t at = bytes.find(name); at != bytes.npos; at = bytes.find(name, at)) {
      bytes.replace(at, name.size(), value(at));
    }
  }

  ManualClock clock_;
  std::optional<House> house_;
  std::string token_;
  int runs_ = 0;
};

}  // namespace

std::unique_ptr<Target> MakeHttpTarget() { return std::make_unique<HttpTarget>(); }

}  // namespace velmora::fuzz
