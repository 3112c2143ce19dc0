/*
 * Finds the panel for a popup's number in a map and plays the matching sound on opening and
 * closing. The map holds this view's own panels from the start, and Attach adds those of other
 * views.
 */
#include "table/shared/PopupView.h"

#include "core/navigation/LoadingManager.h"
#include "core/navigation/OpenSceneManager.h"
#include "startup/audio/AudioManager.h"

namespace velmora {

// BUY_IN and USER_INFO have no entry until they are attached.
PopupView::PopupView(Component& owner)
    : View(owner),
      panels_{{Popup::OPTIONS, &OptionsPopup},
              {Popup::EXIT, &ExitPopup},
              {Popup::HOW_TO_PLAY, &HowToPlayPopup},
              {Popup::INSUFFICIENT_COINS, &InsufficientCoinsPopup},
              {Popup::TABLE_FULL, &SeatOccupiedPopup},
              {Popup::FB_LOGIN, &FBLoginPopup},
              {Popup::SERVER_DISCONNECT, &ServerDisconnectPopup},
              {Popup::TABLE_INFO, &tableInfoPanel}} {}

void PopupView::ShowPopup(Popup popup) {
  AudioManager::Instance().OnPopupOpen();
  // A popup without an entry shows nothing, though its sound has played.
  if (const auto found = panels_.find(popup); found != panels_.end()) found->second->Show();
}

void PopupView::HidePopup(Popup popup) {
  AudioManager::Instance().OnPopupClose();
  if (const auto found = panels_.find(popup); found != panels_.end()) found->second->Hide();
}

void PopupView::ShowDisconnectPopup(const std::string& reason) {
  reasonText.SetText(reason);
  LoadingManager::Instance().HideLoadingPanel(false);
  ShowPopup(Popup::SERVER_DISCONNECT);
}

void PopupView::OnCloseClick(QObject* panel) {
  AudioManager::Instance().OnPopupClose();
  // The cast gives null for null or for an object that is no Panel, and then nothing closes.
  if (auto* open = qobject_cast<Panel*>(panel)) open->Close();
}

void PopupView::HidePopupFromOpenPanels(int by) { OpenSceneManager::Instance().RewindOpenPanels(by); }

}  // namespace velmora
