pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The card table's own popups.
Item {
    id: root

    required property var view
    required property var popupView

    component Notice: MessagePopup {
        required property var popups
        required property string topic

        title: Words.get("GAME", `POPUP.${topic}`)
        text: Words.get("GAME", `POPUP.${topic}.TEXT`)
        closable: true
        acceptText: Words.get("GAME", "POPUP.OK")
        onAccepted: closeClicked()
        onCloseClicked: popups.OnCloseClick(model)
    }

    anchors.fill: parent

    TableInfoView { popupView: root.popupView }
    GamePopup {
        model: root.popupView.HowToPlayPopup
        title: Words.get("GAME", "OPTION.HOWTOPLAY")
        panelWidth: 1060
        panelHeight: 620
        onCloseClicked: root.popupView.OnCloseClick(model)

        HowToPlay { poker: root.view.pokerHowToPlay.visible }
    }
    MessagePopup {
        model: root.popupView.ExitPopup
        title: Words.get("GAME", "POPUP.EXIT")
        text: Words.get("GAME", "POPUP.EXIT.TEXT")
        icon: "exit"
        closable: true
        acceptName: "OnExitTableClick"
        acceptKind: "red"
        acceptText: Words.get("GAME", "POPUP.EXIT.LEAVE")
        rejectText: Words.get("GAME", "POPUP.EXIT.STAY")
        onAccepted: root.view.OnExitTableClick()
        onRejected: closeClicked()
        onCloseClicked: root.popupView.OnCloseClick(model)
    }
    Notice { popups: root.popupView; model: popups.InsufficientCoinsPopup; topic: "NO_CHIPS"; icon: "chip" }
    Notice { popups: root.popupView; model: popups.SeatOccupiedPopup; topic: "TABLE_FULL"; icon: "table" }
    Notice { popups: root.popupView; model: popups.FBLoginPopup; topic: "SIGN_IN"; icon: "friends" }
}
