#pragma once

#include <QStringList>

#include <string>

#include "common/table/ChatMessageData.h"
#include "platform/engine/View.h"
#include "ui/motion/Panels.h"

namespace velmora {

class ChatController;
class ClubChatTab;

/// The chat panel, with a tab for the table and one for the club. In the Menu it has the club's alone.
class ChatView : public View {
  Q_OBJECT
  Q_PROPERTY(QObject* tableChat READ TableChat CONSTANT)
  Q_PROPERTY(QStringList quickMessages READ InitQuickMessages CONSTANT)
  Q_PROPERTY(QStringList emoji READ EmojiPictures CONSTANT)
  WIDGET(LeftSlidePanel, chatPanel)
  WIDGET(Button, tableChatHeader)
  WIDGET(Button, clubChatHeader, kHidden)
  WIDGET(Input, chatMessageInputField, kMaxMessageLength)
  WIDGET(Button, sendChatMessageBtn)

 public:
  enum class ChatState { TABLE, CLUB };
  static constexpr int kMaxMessageLength = 200;

  /// `chatController` is null where there is no table.
  ChatView(Component& owner, ChatController* chatController) : View(owner), chatController_(chatController) {}

  /// For the scene to call before it starts.
  void SetClubChat(ClubChatTab& clubChatController) { clubChatController_ = &clubChatController; }
  /// Lets the player type, or not.
  void SetChatMessageInputField(bool status) { chatMessageInputField.SetInteractable(status); }

  Q_INVOKABLE void ShowChatPanel(bool value);
  Q_INVOKABLE void OnTableTabClick() { SetState(ChatState::TABLE); }
  Q_INVOKABLE void OnClubTabClick() { SetState(ChatState::CLUB); }
  Q_INVOKABLE void SendMessage();
  Q_INVOKABLE void OnEndEdit();
  Q_INVOKABLE void SendQuickMessage(const QString& msg);
  Q_INVOKABLE void SendEmoji(int index);

 private:
  void Awake() override;
  bool OffersClubTab() const;
  void SetState(ChatState state);
  /// The tab that cannot be tapped is the open one.
  void EnableTableChatHeaderBtns(bool doEnable);
  void ReportClubPage(bool inView);
  void RefreshSendButton();
  void Send(const std::string& message, ChatType chatType);
  QObject* TableChat() const;
  static QStringList InitQuickMessages();
  static QStringList EmojiPictures();

  ChatController* chatController_;
  ClubChatTab* clubChatController_ = nullptr;
  ChatState currentChatState_ = ChatState::TABLE;
  bool clubPageInView_ = false;
};

}  // namespace velmora
