pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui
import Velmora.Table

// The battle table's own popups.
Item {
    id: root

    required property var view
    required property var popupView
    readonly property var rules: [["cards", "RULES.BATTLE_DEAL"], ["switch", "RULES.BATTLE_ARRANGE"],
        ["play", "RULES.BATTLE_TURN"], ["clock", "RULES.BATTLE_TIME"], ["trophy", "RULES.BATTLE_POTS"]]

    anchors.fill: parent

    Stage {
        BattleRules {
            view: root.view
            topics: root.rules
        }
    }
    TableInfoView { popupView: root.popupView }
    GamePopup {
        model: root.popupView.HowToPlayPopup
        title: Words.get("GAME", "OPTION.HOWTOPLAY")
        panelWidth: 1060
        panelHeight: 620
        onCloseClicked: root.popupView.OnCloseClick(model)

        HowToPlay {
            hasVariations: false
            rules: root.rules
        }
    }
    MessagePopup {
        model: root.popupView.ExitPopup
        title: Words.get("BATTLE", "EXIT")
        text: Words.get("BATTLE", "EXIT.TEXT")
        icon: "exit"
        closable: true
        acceptName: "OnLeaveGameClick"
        acceptKind: "red"
        acceptText: Words.get("GAME", "POPUP.EXIT.LEAVE")
        rejectText: Words.get("GAME", "POPUP.EXIT.STAY")
        onAccepted: root.view.OnLeaveGameClick()
        onRejected: closeClicked()
        onCloseClicked: root.popupView.OnCloseClick(model)
    }
}
