/*
 * Registers one remote procedure by which a player at a match asks a friend to join. A request
 * must pass checks of friendship and presence, and a failed check throws a Refusal. A house player
 * is told through the match itself, anybody else by a notification.
 */
#include "house/social/Invitations.h"

#include "common/RPCConfig.h"
#include "common/ServerNotificationCode.h"
#include "platform/engine/Text.h"

namespace velmora::house {
namespace {

constexpr int kMaxTextLength = 60;

}  // namespace

struct Invitations::Request {
  std::string friends_id;
  std::string sender_id;
  InviteFriendToGameNotification content;
  std::string subject;
  FIELDS(friends_id, sender_id, content, subject)
};

Invitations::Invitations(Services& services, const Friends& friends) : services_(services), friends_(friends) {
  services.procedures.Add(RPCConfig::InviteFriendToGame, this, &Invitations::Invite);
}

void Invitations::Invite(const Account& caller, const Request& request) {
  const InviteFriendToGameNotification& given = request.content;
  // The sender named in the request must be the caller, or one player could invite in another's
  // name.
  if (request.sender_id != caller.id || !friends_.AreFriends(caller.id, request.friends_id)) {
    throw Refusal("You can only invite your friends.", Refusal::kForbidden);
  }
  if (!services_.matches.IsPresent(given.match_id, caller.id)) {
    throw Refusal("You are not at that table.", Refusal::kForbidden);
  }

  const Account guest = services_.accounts.Get(request.friends_id);
  // Find's result is used untested, so the presence check has to come first. House players are
  // handled before the connection check, which applies only to the others.
  if (guest.IsHouse()) return services_.matches.Find(given.match_id)->OnInvited(guest);
  if (!services_.connections.Find(guest.id)) throw Refusal("Your friend is offline.");

  // Name, coins and avatar come from the caller's account, whatever the request says; only match,
  // mode and boot are taken from it.
  const InviteFriendToGameNotification invitation{.userId = caller.id,
                                                  .match_id = given.match_id,
                                                  .sender_name = caller.name,
                                                  .sender_coins = caller.chips,
                                                  .avatar_url = caller.avatarUrl,
                                                  .game_mode = CutText(given.game_mode, kMaxTextLength),
                                                  .boot_amount = given.boot_amount};
  services_.notifications.Send(guest.id, {ServerNotificationCode::FRIEND_INVITED_TO_GAME,
                                          CutText(request.subject, kMaxTextLength), ToJson(invitation)});
}

}  // namespace velmora::house
