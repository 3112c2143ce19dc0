/*
 * Routes between connections and the running games: joins go in by id or by a text that a resolver
 * turns into one, messages go out to whichever users are online, and a lost connection is passed
 * to the matches where the user is present.
 */
#include "house/matches/Matches.h"

#include "house/Refusal.h"
#include "platform/engine/Log.h"
#include "platform/link/Frames.h"
#include "platform/link/SocketRecords.h"

namespace velmora::house {

Matches::Matches(Connections& connections)
    : connections_(connections),
      drops_(connections.OnDropped.Subscribe([this](const std::string& userId) { OnDropped(userId); })) {}

void Matches::Send(const std::string& matchId, const std::string& userId, int opcode, const std::string& body) const {
  Connections::Line* line = connections_.Find(userId);
  if (!line) return;
  line->Push(link::EventFrame(link::MatchState{matchId, opcode, body}));
}

Match* Matches::Find(const std::string& matchId) const {
  const auto found = open_.find(matchId);
  return found == open_.end() ? nullptr : found->second;
}

bool Matches::IsPresent(const std::string& matchId, const std::string& userId) const {
  const Match* match = Find(matchId);
  return match && std::ranges::count(match->Present(), userId) > 0;
}

int64_t Matches::Headcount(Venue venue) const {
  int64_t count = 0;
  for (const auto& [id, match] : open_) {
    if (match->GetVenue() == venue) count += std::ssize(match->Present());
  }
  return count;
}

std::string Matches::Join(const Account& user, const std::string& text) {
  const std::string matchId = Resolve(user, text);
  // Looked up only after resolving, since a resolver may just have opened the match.
  Match* match = Find(matchId);
  if (!match) throw Refusal("Match not found", Refusal::kNotFound);
  match->Join(user);
  return matchId;
}

// An open match's id wins over the resolvers, which are asked in the order they were added. A text
// that none knows comes back unchanged, and Join then refuses it.
std::string Matches::Resolve(const Account& user, const std::string& text) const {
  if (Find(text)) return text;
  for (const Resolver& resolve : resolvers_) {
    if (auto matchId = resolve(user, text)) return *matchId;
  }
  return text;
}

void Matches::OnDropped(const std::string& userId) {
  // A copy, because a match may close on hearing this.
  for (const auto& [matchId, match] : std::map(open_)) {
    // IsPresent looks the id up in open_ again, so a match that closed while an earlier one was
    // being told is skipped before its copied pointer is used.
    if (IsPresent(matchId, userId)) Guarded("Matches/OnDropped", [&] { match->OnDropped(userId); });
  }
}

}  // namespace velmora::house
