/*
 * Turns a device id or a practice token into a session token. Each way checks its key first, and
 * both meet in `Admit`, which finds or creates the account, turns away a banned one and has
 * `Sessions` issue the token.
 */
#include "house/accounts/SignIn.h"

namespace velmora::house {
namespace {

constexpr size_t kMaxKeyLength = 128;

bool IsKey(std::string_view key) { return !key.empty() && key.size() <= kMaxKeyLength; }

/// Empty for any other kind of token.
std::string PracticeIdIn(std::string_view token) {
  constexpr std::string_view kPrefix = "practice:";
  if (!token.starts_with(kPrefix)) return {};
  token.remove_prefix(kPrefix.size());
  // "practice:42:Guest" gives "42". Without a second colon the result is empty, which `IsKey` then
  // refuses.
  const size_t end = token.find(':');
  return std::string(end == token.npos ? "" : token.substr(0, end));
}

}  // namespace

std::string SignIn::ByDevice(const std::string& deviceId, bool create) {
  if (!IsKey(deviceId)) throw Refusal("Invalid device id.");
  return Admit(Origin::Device, deviceId, create);
}

std::string SignIn::ByPracticeToken(Origin origin, const std::string& token, bool create, bool isLoopback) {
  const std::string id = PracticeIdIn(token);
  // A wrong kind of token, a bad id and a caller on another machine all get the same answer.
  if (!isLoopback || !IsKey(id)) {
    throw Refusal(
        origin == Origin::Social ? "Could not authenticate Facebook profile." : "Could not authenticate games profile.",
        Refusal::kUnauthorized);
  }
  return Admit(origin, id, create);
}

std::string SignIn::Admit(Origin origin, const std::string& key, bool create) {
  auto account = accounts_.FindByLogin(origin, key);
  if (!account && !create) throw Refusal("User account not found.", Refusal::kNotFound);
  if (!account) account = accounts_.Create(origin, key);
  // The client knows a ban by this very text.
  if (account->isBanned) throw Refusal("Error finding or creating user account.", Refusal::kUnauthorized);
  return sessions_.Issue(*account);
}

}  // namespace velmora::house
