#pragma once

#include <QObject>

#include <optional>
#include <string>

#include "common/Notifications.h"
#include "common/table/BuyInData.h"
#include "common/table/MiniGameData.h"
#include "common/table/TableJoinData.h"
#include "platform/link/Records.h"
#include "table/TableScene.h"
#include "table/hud/TableView.h"
#include "table/shared/PopupView.h"

namespace velmora {

enum class BuyInType;

/// The one door between the table's logic and its display, popups and mini-games.
class TableController : public Component {
  Q_OBJECT
  SUBVIEW(TableView, tableView, *this)
  SUBVIEW(PopupView, popupView)

 public:
  TableController(Component& owner, const TableScene& scene) : Component(owner), scene_(scene) {}

  // From the dispatcher.
  void HandleTableJoinData(const TableJoinData& snapshot);
  void StartGameTimer(int64_t startTime);
  void StopGameTimer();
  void OnStartRound();
  /// Only a player who was dealt in may tip.
  void ShowTipButton();
  void UpdatePot(int64_t potAmount) { tableView.UpdateMainPotValue(potAmount); }
  void ReceivedTableChatMessage(const ChatMessageData& message);
  void SetHighLowResponse(const HighLowResponse& response);
  void SetSlotResponse(const SlotModel& response);
  void SetSlotJackpotResponse(const JackPotsList& jackpots);
  void ShowToastNotification(const std::string& text);
  void DisplayNotificationPanel(const InviteFriendToGameNotification& invitation);

  // Texts and panels.
  /// A line already in the player's language: translated again, a name in it that is also a phrase would be too.
  void UpdateActivityLog(const std::string& line);
  void ShowNewPlayerInfo(const std::string& name);
  void ShowPlayerLeftInfo(const std::string& name);
  void UpdateInfoPanel(const std::string& text) { tableView.UpdateRoundInfoPanel(text); }
  void HideInfoPanel() { tableView.HideRoundInfoPanel(); }
  void ShowPopup(Popup popup) { popupView.ShowPopup(popup); }
  void HidePopup(Popup popup) { popupView.HidePopup(popup); }
  void ShowBuyInPanel(int32_t selectedSeatNo, BuyInType type);
  void ShowDisconnectPopup(const std::string& reason) { popupView.ShowDisconnectPopup(reason); }
  void OpenTableInfoPanel();

  // The profile popup.
  /// Starts on the profile of a tapped player, whose account the caller then asks for.
  void SetupUserInfoPanel(const std::string& name, const std::string& userName, const std::string& picture);
  /// The local player's own profile, for the wait of one who sat down in mid-hand. Whoever was looked at last would
  /// be out of date by now.
  void ShowUserInfoPanel();
  void HideUserInfoPanel();

  // Both are empty before the first snapshot.
  const TableInfoModel& GetTableInfo() const { return tableInfo_; }
  const TableDescription& GetTableDescription() const { return tableDescription_; }
  TableType GetTableType() const { return tableInfo_.table_type; }
  GameMode GetGameMode() const;
  PlayerState GetMyPlayerState() const;
  DealerView& GetDealer() { return tableView.dealer; }
  /// The flight anchor that cards come from and tips go to.
  static std::string GetDealerHands() { return DealerView::kHandsAnchor; }

  // The player's requests.
  void DoBuyIn(const SitOnSeatModel& request);
  void DoReBuyIn(const BuyInModel& request);
  void SendStandUpRequest();
  void SendDealerTipMessage();
  void SendTableChatMessage(const ChatMessageData& message);
  void SwitchTable();
  void ExitTable();

 private:
  void Awake() override;
  void OnEnable() override;
  void ShowUserInfoPanel(const link::User& user);

  const TableScene& scene_;
  TableInfoModel tableInfo_;
  TableDescription tableDescription_;
  /// The own profile of a mid-hand sit-down is on its way.
  bool ownProfileDue_ = false;
  /// Its phase has ended before it came, and it is no longer to be shown.
  bool ownProfileWithdrawn_ = false;
};

}  // namespace velmora
