pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The action bar of Teen Patti and Poker Patti.
ActionBar {
    id: root

    // Teen Patti has no raise button, so its stake and the two steps take that place as well.
    readonly property bool stepped: view.increaseBetBtn.visible

    foldText: Words.get("GAME", "BAR.PACK")
    singlePlaces: stepped ? [0, 3] : [0, 1, 2, 3]

    idleControls: Item {
        WaitingHint { visible: !cancel.visible }
        // Where the side-show button was, so that a tap too many bets nothing.
        ActionButton {
            id: cancel
            objectName: "sideShowCancelBtn"
            x: root.placeX(0)
            model: root.view.sideShowCancelBtn
            kind: "plain"
            icon: "close"
            text: Words.get("COMMON", "CANCEL")
            onClicked: root.view.OnSideShowCancel()
        }
    }

    playControls: Item {
        ActionButton {
            objectName: "sideShowBtn"
            x: root.placeX(0)
            model: root.view.sideShowBtn
            kind: "blue"
            amount: root.view.sideShowAmount.text
            onClicked: root.view.OnSideShowClick()
        }
        IconButton {
            objectName: "decreaseBetBtn"
            x: root.placeX(1) + 8
            y: 16
            model: root.view.decreaseBetBtn
            kind: "gold"
            icon: "minus"
            onClicked: root.view.OnReduceBetClick()
        }
        ActionButton {
            objectName: "chaalBtn"
            x: root.placeX(1) + (root.stepped ? 80 : 0)
            width: root.stepped ? 230 : 190
            model: root.view.chaalBtn
            kind: "green"
            amount: root.view.chaalAmount.text
            onClicked: root.view.OnChaalClick()
        }
        IconButton {
            objectName: "increaseBetBtn"
            x: root.placeX(1) + 318
            y: 16
            model: root.view.increaseBetBtn
            kind: "gold"
            icon: "plus"
            onClicked: root.view.OnIncreaseBetClick()
        }
        // Offered only when neither chaal nor raise is.
        ActionButton {
            objectName: "addChipsPlayBtn"
            x: root.placeX(1)
            width: 390
            model: root.view.addChipsPlayBtn
            icon: "plus"
            text: Words.get("GAME", "BAR.ADD_CHIPS_PLAY")
            onClicked: root.view.OnAddChipsPlayClick()
        }
    }
}
