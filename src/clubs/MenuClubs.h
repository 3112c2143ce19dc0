/*
 * Declares the component that joins the club panel, the mail composer and the club chat to the
 * Menu. It owns those views and controllers, holds the Menu's own objects by reference, and serves
 * callers through the ClubServices interface, so they need not know the club classes.
 */
#pragma once

#include <QObject>

#include <string>

#include "clubs/chat/ClubChatController.h"
#include "clubs/notices/SendMailView.h"
#include "clubs/panel/ClubController.h"
#include "clubs/panel/ClubView.h"
#include "lobby/ClubServices.h"
#include "table/chat/ChatView.h"

namespace velmora {

// Forward declarations are enough, as the header only holds references to these types.
class MenuController;
struct MenuRequests;
class VipView;

/// All that the clubs add to the Menu, and their answers to what the Menu, its inbox and its boards ask of them.
class MenuClubs : public Component, public ClubServices {
  Q_OBJECT
  SUBVIEW(ClubView, clubView)
  SUBVIEW(SendMailView, sendMailView)
  SUBVIEW(ChatView, chatView, nullptr)
  SUBVIEW(ClubChatController, clubChatController)

 public:
  MenuClubs(Component& owner, MenuRequests& requests, MenuController& menuController, VipView& vipView)
      : Component(owner), requests_(requests), menuController_(menuController), vipView_(vipView) {}

  bool CanSendNotice() const override;
  void OpenComposer() override { sendMailView.OnOpenComposeBtnClick(); }
  void JoinClub(const std::string& clubId) override;
  void ReloadChatHistory() override;
  std::string GetClubAvatar(const std::string& key) const override;

 private:
  void Awake() override;
  void ConnectPanel();
  void ConnectChat();
  void ConnectBalance();

  // Takes clubView by reference, so it has to stay declared after that subview, which is then
  // built first.
  ClubController clubController_{*this, clubView};
  // These three are borrowed and must outlive this component.
  MenuRequests& requests_;
  MenuController& menuController_;
  VipView& vipView_;
};

}  // namespace velmora
