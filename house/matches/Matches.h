#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "house/matches/Match.h"
#include "house/server/Connections.h"

namespace velmora::house {

/// The running matches of every game, by id. Each game owns its own and lists them here.
class Matches {
 public:
  /// Turns what a client gave in place of a match id into one, opening a match if need be. It returns nothing for a
  /// text that is not of its kind, and may throw `Refusal`.
  using Resolver = std::function<std::optional<std::string>(const Account& user, const std::string& text)>;

  explicit Matches(Connections& connections);

  /// The match must stay alive until it is closed and any call into it has returned.
  void Open(const std::string& matchId, Match& match) { open_[matchId] = &match; }
  void Close(const std::string& matchId) { open_.erase(matchId); }
  void AddResolver(Resolver resolver) { resolvers_.push_back(std::move(resolver)); }

  /// Does nothing for a user who is offline, and never calls back into a match.
  void Send(const std::string& matchId, const std::string& userId, int opcode, const std::string& body) const;

  Match* Find(const std::string& matchId) const;
  bool IsPresent(const std::string& matchId, const std::string& userId) const;
  int64_t Headcount(Venue venue) const;

  /// Joins by id or through a resolver, and returns the id.
  std::string Join(const Account& user, const std::string& text);

 private:
  std::string Resolve(const Account& user, const std::string& text) const;
  void OnDropped(const std::string& userId);

  Connections& connections_;
  std::map<std::string, Match*> open_;
  std::vector<Resolver> resolvers_;
  Subscription drops_;
};

}  // namespace velmora::house
