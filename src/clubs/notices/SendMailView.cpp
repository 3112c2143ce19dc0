/*
 * Takes a notice from text to sending. Awake ties the two buttons to their conditions: written
 * text for choosing members, at least one tick for sending. SetMembersList fills the picker from
 * the service, and the confirmation collects the ticked ids and the text into one notification.
 */
#include "clubs/notices/SendMailView.h"

#include "clubs/service/ClubManager.h"
#include "common/ServerNotificationCode.h"
#include "common/lobby/GeneralNotificationPayload.h"
#include "core/state/CustomGameManager.h"

namespace velmora {

void SendMailView::Awake() {
  ListenAlways(composeSubject.OnEdited, &SendMailView::OnInputValueChanged);
  ListenAlways(composeMessage.OnEdited, &SendMailView::OnInputValueChanged);
  ListenAlways(members.OnReceiversChanged, [this] { sendMailBtn.SetInteractable(!members.ReceiversIds().empty()); });
  // No edit has been reported yet, so the button needs its first state from here.
  OnInputValueChanged();
}

void SendMailView::Step(Panel& from, Panel& to) {
  from.Close();
  to.Show();
}

void SendMailView::OnSelectMembersBtnClick() {
  if (!IsWritten()) return LogWarning("Enter a valid message or Subject");
  // Rebuilds the rows, so ticks from an earlier visit to this step are lost.
  SetMembersList();
  Step(composePopup, selectMembersPopup);
}

void SendMailView::SetMembersList() {
  members.Clear();
  for (const link::GroupUser& member : ClubManager::Instance().Members()) {
    const bool isMe = member.user.id == CustomGameManager::Instance().UserId();
    // Members() includes people who have only asked to join; they and the player get no row.
    if (!isMe && IsClubMember(ClubStateOf(member.state))) members.Add(member.user);
  }
}

void SendMailView::OnSendConfirmBtnClick() {
  confirmationPopup.Hide();
  const std::vector<std::string> receiversIds = members.ReceiversIds();
  // Checked again here, since opening the confirmation does not look at the ticks.
  if (receiversIds.empty()) return;
  const GeneralNotificationPayload payload{composeMessage.Text(), CustomGameManager::Instance().User().display_name};
  ClubManager::Instance().SendNotificationToClubMembers({.user_ids = receiversIds,
                                                         .content = ToJson(payload),
                                                         .subject = composeSubject.Text(),
                                                         .code = ServerNotificationCode::CLUB_NOTICE,
                                                         .persistent = true});
}

}  // namespace velmora
