/*
 * Switches between an idle mode and the brief of a second table, and offers a menu for joining
 * one. The two modes share matchId_, which SetIdleMode empties and SetActiveMode fills; a click on
 * the table button passes it on as it stands, empty or not. The turn alert runs as a coroutine of
 * its own, and choices in the menu become requests to the lobby.
 */
#include "table/hud/OtherTableView.h"

#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "core/state/CustomGameManager.h"
#include "startup/audio/AudioManager.h"
#include "startup/localization/LocalizationManager.h"
#include "table/LobbyRequests.h"
#include "table/hud/TableCaption.h"
#include "table/session/OtherTableController.h"

namespace velmora {
namespace {

constexpr int kBlinks = 5;
constexpr double kBlinkSeconds = 0.5;

bool IsVip() { return CustomGameManager::Instance().Metadata().is_vip; }

}  // namespace

void OtherTableView::Start() {
  // Decided once at the start: a VIP at a private table does not get the panel either.
  panel.SetVisible(IsVip() && !CustomGameManager::Instance().IsTablePrivate());
  SetIdleMode();
}

void OtherTableView::SetIdleMode() {
  matchId_.clear();
  activeMode.Hide();
  SetExitGameText(Localized("GAME", "OPTION.EXITTOLOBBY"));
}

void OtherTableView::SetActiveMode(const OtherTableInfoModel& other) {
  matchId_ = other.matchId;
  SetPlayerState(ToString(other.playerState));
  SetTableTypeAndId(other.tableType, other.sMatchId);
  activeMode.Show();
  SetExitGameText(Localized("GAME", "OPTION.EXITTHISGAME"));
}

void OtherTableView::SetTableTypeAndId(TableType type, const std::string& shortId) {
  tableId.SetText(shortId);
  tableType.SetText(CaptionOf(type));
}

void OtherTableView::StartTurnAnimation() {
  // A second start would otherwise leave two loops switching the same alert on and off.
  turnAnimation_.Stop();
  turnAnimation_ = Run(TurnAnimation());
}

void OtherTableView::StopTurnAnimation() {
  LogWarning("Turn animation Stop called");
  turnAnimation_.Stop();
  // The routine may be stopped in the bright half of a blink, and then nothing else would hide the
  // alert.
  alert.Hide();
}

Task<> OtherTableView::TurnAnimation() {
  // Five blinks of 0.5 s bright and 0.5 s dark take 5 seconds in all, with the sound at the start
  // of each.
  for (int blink = 0; blink < kBlinks; ++blink) {
    AudioManager::Instance().OnTurnNotification();
    alert.Show();
    co_await Seconds(kBlinkSeconds);
    alert.Hide();
    co_await Seconds(kBlinkSeconds);
  }
}

void OtherTableView::OpenMenuCanvas() { OpenSceneManager::Instance().OpenPanel(menuCanvas); }

void OtherTableView::CloseMenuCanvas() {
  // Without the check, a call while the menu is closed would rewind a panel that is not the menu.
  if (menuCanvas.IsVisible()) OpenSceneManager::Instance().RewindOpenPanels(1);
}

void OtherTableView::OnAddTableButtonClick() {
  AudioManager::Instance().OnButtonClick();
  controller_.HandleOtherTableClick(matchId_);
}

void OtherTableView::OnGameTypeClick(int type) {
  AudioManager::Instance().OnButtonClick();
  CloseMenuCanvas();
  lobby_.OpenTableList.Raise(static_cast<TableType>(type), false);
}

void OtherTableView::OnPlayVipClick() {
  AudioManager::Instance().OnButtonClick();
  CloseMenuCanvas();
  // Leaves before the loading panel goes up, since the popup opens no table list that could follow
  // it.
  if (!IsVip()) return OnBecomeVip();
  lobby_.OpenTableList.Raise(TableType::NORMAL, true);
  LoadingManager::Instance().ShowLoadingPanel({}, LoadingManager::FULL);
}

void OtherTableView::OnBackToGameClick() {
  AudioManager::Instance().OnButtonClick();
  LogWarning("outside menucanvas ={0}", menuCanvas.IsVisible());
  if (menuCanvas.IsVisible()) LogWarning("inside menucanvas ");
  CloseMenuCanvas();
}

void OtherTableView::OnBecomeVip() { lobby_.ShowBecomeVipPopup.Raise(); }

}  // namespace velmora
