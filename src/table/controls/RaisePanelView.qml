pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The raise slider, above the button that confirms it and clear of the player's hand. `besideBoard` folds it around
// the lower right corner of the community cards: the checkpoints beside them, the slider under them.
FloatingPanel {
    id: root

    required property var view
    property bool besideBoard: false

    width: besideBoard ? 190 : 414
    height: besideBoard ? 220 : 300
    model: view.panel
    closeName: "CloseRaisePanel"
    onCloseClicked: view.CloseRaisePanel()

    Item {
        PanelBox {
            // Under the cards, as far left as the near seat's hand.
            x: -389
            y: 168
            width: 386
            height: 49
            visible: root.besideBoard
            radius: 16
            borderWidth: 3
            borderColor: Theme.gold
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.panelLight }
                GradientStop { position: 0.4; color: Theme.panel }
            }

            Blocker {}
        }
        ChipAmount {
            x: root.besideBoard ? -377 : (parent.width - width) / 2
            y: root.besideBoard ? 168 + (49 - height) / 2 : 20
            size: root.besideBoard ? 26 : 38
            maxWidth: root.besideBoard ? 118 : 260
            model: root.view.raisedAmount
        }
        GameSlider {
            objectName: "raiseSlider"
            x: root.besideBoard ? -251 : 20
            y: root.besideBoard ? 168 + (49 - height) / 2 : 74
            width: root.besideBoard ? 240 : parent.width - 40
            height: root.besideBoard ? 44 : implicitHeight
            model: root.view.raiseSlider
        }
        Repeater {
            model: root.view.amountCheckPoints

            GameButton {
                required property var row
                required property int index

                // Beside the cards two to a row, the first one beside the close button.
                readonly property int cell: index + (index > 0 ? 1 : 0)

                objectName: "OnRaiseCheckpointsClick"
                x: root.besideBoard ? 8 + (cell % 2) * 90 : 18 + (index < 3 ? index * 128 : (index - 3) * 192)
                y: root.besideBoard ? 8 + Math.floor(cell / 2) * 70 : 142 + (index < 3 ? 0 : 71)
                width: root.besideBoard ? 84 : index < 3 ? 121 : 185
                height: 64
                size: root.besideBoard ? 22 : 24
                kind: "plain"
                model: row
                onClicked: root.view.OnRaiseCheckpointsClick(index)
            }
        }
    }
}
