pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The Menu's battle popup, and the two notices for a player who cannot join.
Item {
    id: root

    required property var view

    component Notice: MessagePopup {
        required property var view
        required property string topic

        title: Words.get("BATTLE", topic)
        text: Words.get("BATTLE", topic + ".TEXT")
        closable: true
        acceptText: Words.get("GAME", "POPUP.OK")
        onAccepted: closeClicked()
        onCloseClicked: view.OnCloseClick(model)
    }

    anchors.fill: parent

    GamePopup {
        model: root.view.battleInfoPopup
        title: Words.get("BATTLE", "TITLE")
        panelWidth: 960
        panelHeight: 540
        onCloseClicked: root.view.OnCloseClick(model)

        BetPicker { view: root.view }
    }
    Notice { view: root.view; model: view.noClubPopup; topic: "NO_CLUB"; icon: "club" }
    Notice { view: root.view; model: view.notEnoughChipsPopup; topic: "NO_CHIPS"; icon: "chip" }
}
