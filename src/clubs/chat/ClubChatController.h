#pragma once

#include <QObject>
#include <QPointer>

#include <string>

#include "clubs/donations/DonationController.h"
#include "common/ClubChatMessage.h"
#include "core/session/SessionEventArgs.h"
#include "table/chat/ChatHistory.h"
#include "table/chat/ClubChatTab.h"

namespace velmora {

/// The club's page of the chat panel, in the Menu and at the tables. It turns the channel's messages into bubbles, and
/// its requests for chips into rows of the donation list. ClubChatView.qml draws both.
class ClubChatController : public Component, public ClubChatTab {
  Q_OBJECT
  WIDGET(ChatHistory, chatMessagesList)
  SUBVIEW(DonationController, donationController)

 public:
  explicit ClubChatController(Component& owner) : Component(owner) {}

  bool IsClubMember() const override;
  void SendClubChatMessage(const std::string& chatMessage, ChatType chatType) override;
  void OnOpenChatClick() override;
  void OnCloseChatClick() override { OnChatNotification.Raise(false); }

  /// For the Menu's chat button: whether there is a chat to open, and whether its badge should show.
  Event<bool> OnChatAvailable;
  Event<bool> OnChatNotification;

 signals:
  void messageSent();

 private:
  void OnEnable() override;
  void Start() override { PopulateHistory(); }

  void PopulateHistory();
  void OnChannelMessageReceived(const ChannelMessageRecievedEventArgs& eArgs);
  void Show(const ClubChatMessageData& entry);
  Task<> Send(std::string json, QPointer<ChatItemView> bubble);
};

}  // namespace velmora
