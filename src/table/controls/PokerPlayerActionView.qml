pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The action bar of Poker. Each automatic action stands where its button will, in case the turn comes mid-tap.
ActionBar {
    id: root

    component AutoAction: CheckBox {
        y: 18
        width: 166
        size: 22
    }

    foldText: Words.get("GAME", "BAR.FOLD")
    raiseBesideBoard: true

    idleControls: Item {
        WaitingHint { visible: !root.view.autoCheckToggle.visible }
        ActionPlace { x: root.placeX(0); visible: root.view.autoCheckToggle.visible }
        ActionPlace { x: root.placeX(1); visible: root.view.autoCallAnyToggle.visible }
        AutoAction {
            objectName: "autoCheckFoldToggle"
            x: 26
            width: 160
            model: root.view.autoCheckFoldToggle
            text: Words.get("GAME", "BAR.AUTO_CHECK_FOLD")
            onToggled: root.view.OnAutoCheckFoldClick()
        }
        AutoAction {
            objectName: "autoCheckToggle"
            x: root.placeX(0) + 10
            model: root.view.autoCheckToggle
            text: Words.get("GAME", "BAR.CHECK")
            onToggled: root.view.OnAutoCheckClick()
        }
        AutoAction {
            objectName: "autoCallAnyToggle"
            x: root.placeX(1) + 10
            model: root.view.autoCallAnyToggle
            text: Words.get("GAME", "BAR.AUTO_CALL_ANY")
            onToggled: root.view.OnAutoCallAnyClick()
        }
        GameLabel {
            x: root.placeX(2)
            width: 380
            height: parent.height
            visible: root.view.autoCheckToggle.visible
            horizontalAlignment: Text.AlignRight
            tone: "muted"
            size: 22
            text: Words.get("GAME", "BAR.AUTO_HINT")
        }
    }

    playControls: Item {
        ActionButton {
            objectName: "checkBtn"
            x: root.placeX(0)
            model: root.view.checkBtn
            kind: "blue"
            text: Words.get("GAME", "BAR.CHECK")
            onClicked: root.view.OnCheckClick()
        }
        ActionButton {
            objectName: "callBtn"
            x: root.placeX(1)
            model: root.view.callBtn
            kind: "green"
            onClicked: root.view.OnCallClick()
        }
    }
}
