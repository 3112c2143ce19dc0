pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// Poker's board: five outlines on the felt, and the cards that have been laid on them.
Row {
    id: root

    required property var view

    spacing: 10

    Repeater {
        model: root.view.communityCards

        Plate {
            id: place

            required property var row

            width: 74
            height: 104
            radius: 7
            color: "#22000000"
            borderWidth: 1.5
            borderColor: Qt.alpha(Theme.ivory, 0.22)

            SlotCard {
                width: place.width
                visible: faceUp
                model: place.row
            }
        }
    }
}
