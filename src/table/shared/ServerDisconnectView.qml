import QtQuick
import Velmora.Ui

// Shown once the silent attempts to reconnect have given up.
MessagePopup {
    required property var popupView
    required property var reConnectController

    model: popupView.ServerDisconnectPopup
    title: Words.get("GAME", "DISCONNECT.TITLE")
    icon: "warning"
    textModel: popupView.reasonText
    acceptName: "DoReconnect"
    acceptText: Words.get("GAME", "DISCONNECT.RECONNECT")
    rejectName: "GoToMenuDirect"
    rejectText: Words.get("GAME", "DISCONNECT.MENU")
    onAccepted: reConnectController.DoReconnect()
    onRejected: reConnectController.GoToMenuDirect()
}
