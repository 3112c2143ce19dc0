/*
 * Shows one invitation at a time and answers it through a promise.
 */
#include "platform/device/desktop/practice/InviteDialog.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {

Task<bool> InviteDialog::Offer(std::string titleText, std::string messageText) {
  // Answers an earlier offer with false before its promise is replaced; otherwise its caller would
  // wait forever.
  OnCancelClick();
  answer_ = {};
  title.SetText(titleText);
  message.SetText(messageText);
  panel.Show();
  co_return co_await answer_.Result();
}

void InviteDialog::OnCopyClick() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(title.Text() + "\n" + message.Text()));
  Answer(true);
}

void InviteDialog::Answer(bool accepted) {
  panel.Hide();
  answer_.Resolve(accepted);
}

}  // namespace velmora
