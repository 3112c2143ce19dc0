/*
 * Holds the moves between the popups of the composer. Step closes one popup before showing the
 * next, so the steps replace each other instead of piling up; the text lives in the two inputs and
 * no move clears it.
 */
#pragma once

#include <QObject>

#include "clubs/notices/ReceiverPicker.h"
#include "ui/motion/Panels.h"

namespace velmora {

/// The composer of a club notice, in three steps: write it, tick its receivers, confirm. What was written stays, also
/// after it has been sent.
class SendMailView : public View {
  Q_OBJECT
  WIDGET(PopupPanel, composePopup)
  WIDGET(Input, composeSubject, kMaxSubjectLength)
  WIDGET(Input, composeMessage, kMaxMessageLength)
  WIDGET(Button, selectMembersBtn)
  WIDGET(PopupPanel, selectMembersPopup)
  SUBVIEW(ReceiverPicker, members)
  WIDGET(Button, sendMailBtn)
  WIDGET(PopupPanel, confirmationPopup)

 public:
  using View::View;

  void OnOpenComposeBtnClick() { composePopup.Show(); }
  Q_INVOKABLE void OnCloseComposeBtnClick() { composePopup.Close(); }
  Q_INVOKABLE void OnSelectMembersBtnClick();
  Q_INVOKABLE void OnCloseSelectMembersBtnClick() { Step(selectMembersPopup, composePopup); }
  // Relies on sendMailBtn being disabled while nobody is ticked.
  Q_INVOKABLE void OnSendBtnCLick() { Step(selectMembersPopup, confirmationPopup); }
  // Leads back to the text, not to the members, so the way forward passes through
  // OnSelectMembersBtnClick and the receivers are ticked anew.
  Q_INVOKABLE void OnSendCancelBtnClick() { Step(confirmationPopup, composePopup); }
  Q_INVOKABLE void OnSendConfirmBtnClick();

 private:
  static constexpr int kMaxSubjectLength = 60;
  static constexpr int kMaxMessageLength = 400;

  void Awake() override;
  static void Step(Panel& from, Panel& to);
  // Both fields are needed: a subject without a message keeps the next step closed.
  bool IsWritten() const { return !composeSubject.Text().empty() && !composeMessage.Text().empty(); }
  void OnInputValueChanged() { selectMembersBtn.SetInteractable(IsWritten()); }
  void SetMembersList();
};

}  // namespace velmora
