pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The raise slider, above the button that confirms it and clear of the player's hand.
FloatingPanel {
    id: root

    required property var view

    width: 414
    height: 300
    model: view.panel
    closeName: "CloseRaisePanel"
    onCloseClicked: view.CloseRaisePanel()

    Item {
        ChipAmount {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            size: 38
            maxWidth: 260
            model: root.view.raisedAmount
        }
        GameSlider {
            objectName: "raiseSlider"
            x: 20
            y: 74
            width: parent.width - 40
            model: root.view.raiseSlider
        }
        Flow {
            x: 18
            y: 142
            width: parent.width - 36
            spacing: 7

            Repeater {
                model: root.view.amountCheckPoints

                GameButton {
                    required property var row
                    required property int index

                    objectName: "OnRaiseCheckpointsClick"
                    width: index < 3 ? 121 : 185
                    height: 64
                    size: 24
                    kind: "plain"
                    model: row
                    onClicked: root.view.OnRaiseCheckpointsClick(index)
                }
            }
        }
    }
}
