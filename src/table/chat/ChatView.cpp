/*
 * Runs the chat panel: which tabs are offered, which is open, and where a typed text, quick
 * message or emoji goes. `currentChatState_` picks the receiver, the table's controller or the
 * club's, and either pointer may be null. Tab changes and opening or closing the panel both pass
 * through `ReportClubPage`, which tells the club when its page comes into view or leaves it.
 */
#include "table/chat/ChatView.h"

#include <utility>
#include <vector>

#include "core/navigation/GameSceneConfig.h"
#include "core/state/CustomGameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Record.h"
#include "platform/engine/Text.h"
#include "table/chat/ChatController.h"
#include "table/chat/ClubChatTab.h"
#include "table/chat/Emoji.h"

namespace velmora {
namespace {

struct QuickMessages {
  std::vector<std::string> chatmessages;
  FIELDS(chatmessages)
};

}  // namespace

void ChatView::Awake() {
  tableChatHeader.SetVisible(chatController_ != nullptr);
  SetState(chatController_ ? ChatState::TABLE : ChatState::CLUB);
  RefreshSendButton();
  ListenAlways(chatMessageInputField.OnEdited, &ChatView::RefreshSendButton);
}

void ChatView::ShowChatPanel(bool value) {
  if (value) {
    // Asked at every opening, because the club and the table's label may arrive after the scene has started.
    clubChatHeader.SetVisible(OffersClubTab());
    // The club tab may have been left open earlier; once it is no longer offered, the panel must
    // fall back to the table's.
    if (!clubChatHeader.IsVisible()) SetState(ChatState::TABLE);
  }
  chatPanel.SetActive(value);
  ReportClubPage(value && currentChatState_ == ChatState::CLUB);
}

bool ChatView::OffersClubTab() const {
  // With no table the club's is the only tab, so it is offered without asking about membership.
  if (!chatController_) return true;

  // The private flag counts only while the Game scene is active.
  const bool atPrivateTable = Engine::Instance().Scenes().ActiveSceneName() == GameSceneConfig::GameScene &&
                              CustomGameManager::Instance().IsTablePrivate();
  return clubChatController_ && clubChatController_->IsClubMember() && !atPrivateTable;
}

void ChatView::SetState(ChatState state) {
  currentChatState_ = state;
  const bool club = state == ChatState::CLUB;
  EnableTableChatHeaderBtns(club);
  // Choosing the club tab while the panel is hidden does not count as viewing it; `ShowChatPanel`
  // reports it on opening.
  ReportClubPage(club && chatPanel.IsVisible());
}

void ChatView::EnableTableChatHeaderBtns(bool doEnable) {
  tableChatHeader.SetSelected(!doEnable);
  tableChatHeader.SetInteractable(doEnable);
  clubChatHeader.SetSelected(doEnable);
  clubChatHeader.SetInteractable(!doEnable);
}

void ChatView::ReportClubPage(bool inView) {
  // Stores the new value and compares it with the old in one step, so tapping an open tab again or
  // closing a closed panel reports nothing twice.
  if (std::exchange(clubPageInView_, inView) == inView || !clubChatController_) return;
  if (inView) {
    clubChatController_->OnOpenChatClick();
  } else {
    clubChatController_->OnCloseChatClick();
  }
}

void ChatView::RefreshSendButton() { sendChatMessageBtn.SetInteractable(!Trim(chatMessageInputField.Text()).empty()); }

void ChatView::SendMessage() {
  const std::string text = chatMessageInputField.Text();
  if (text.empty()) return Log("[{0}] : Message can't be empty.", "SendMessage");

  Log("[{0}] : Send normal message : '{1}'.", "ChatView/SendMessage", text);
  Send(text, ChatType::TEXT);
  chatMessageInputField.SetText("");
  // The field is empty now, so the button is switched off here without relying on `OnEdited`.
  RefreshSendButton();
}

void ChatView::OnEndEdit() {
  // The button's state is the guard: it is off for blank text, so ending an edit that holds only
  // spaces sends nothing.
  if (sendChatMessageBtn.IsInteractable()) SendMessage();
}

void ChatView::SendQuickMessage(const QString& msg) {
  const std::string text = msg.toStdString();
  Log("[{0}] : Send Quick message : '{1}'.", "ChatView/SendQuickMessage", text);
  // Quick messages belong to the table; with the club tab open the call is only logged.
  if (currentChatState_ == ChatState::TABLE) Send(text, ChatType::TEXT);
}

void ChatView::SendEmoji(int index) {
  Log("[{0}] : Send Quick message : '{1}'.", "ChatView/SendEmoji", index);
  Send(GetSpriteAsset(index), ChatType::EMOJI);
}

void ChatView::Send(const std::string& message, ChatType chatType) {
  if (currentChatState_ == ChatState::TABLE) {
    if (chatController_) chatController_->SendChatMessage(message, chatType);
  } else if (clubChatController_) {
    clubChatController_->SendClubChatMessage(message, chatType);
  }
}

// Defined here because turning the pointer into a `QObject*` needs ChatController's full type,
// which the header only declares.
QObject* ChatView::TableChat() const { return chatController_; }

QStringList ChatView::InitQuickMessages() {
  // A missing file or one that does not parse gives an empty list, not an error.
  const auto file = TryFromJson<QuickMessages>(ReadTextFile(":/assets/text/quickchatmessages.json").value_or(""));
  QStringList texts;
  for (const std::string& text : file.value_or(QuickMessages{}).chatmessages) texts << QString::fromStdString(text);
  return texts;
}

QStringList ChatView::EmojiPictures() {
  QStringList pictures;
  // The order is kept, so a picture's position is the index that `SendEmoji` expects.
  for (const std::string_view picture : kEmoji) pictures << QString::fromUtf8(picture);
  return pictures;
}

}  // namespace velmora
