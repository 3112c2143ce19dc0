pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui
import Velmora.Table

// A seat of the battle table: its face, and this round's three cards with the name of their hand.
SeatFace {
    id: root

    readonly property bool own: seat.ownPanelOpen.visible
    // The seat beside the dealer reaches down to the felt.
    readonly property real handY: seat.place.y > 0.5 ? 36 : -16

    handWidth: 196
    // The three cards with the name of their hand; the local player's are the slots, with the name where Go was.
    handArea: own ? Qt.rect(width, 420 - y, 442 + 214 - width, 134) : Qt.rect(handX, handY, handWidth, 128)
    // The local player stands to the left of the turn slots, wherever the seat's place is.
    shift: own ? 412 - (area.x + seat.place.x * area.width) : 0
    onGiftClicked: seat.OnGiftButtonClicked()

    Lazy {
        x: root.handX
        y: root.handY
        width: root.handWidth
        height: 98
        visible: root.seat.playStatePanel.visible && !root.own

        Item {
            Repeater {
                model: root.seat.cardView

                SlotCard {
                    required property int index
                    required property var row

                    x: root.handWidth / 2 - width / 2 + (index - 1) * (faceUp ? 42 : 24)
                    y: index === 1 ? 0 : 4
                    width: 70
                    scale: faceUp ? 1 : 0.84
                    rotation: (index - 1) * 6
                    cardId: row.cardId
                }
            }
        }
    }
    SeatTag {
        // The local player's label stands to the right of the slots, where Go was.
        x: root.own ? 442 : root.handX + (root.handWidth - width) / 2
        y: root.own ? 26 : root.handY + 92
        visible: root.seat.handInfoPanel.visible
        maxWidth: root.own ? 214 : 164
        size: root.own ? Theme.headingSize : Theme.smallSize
        kind: root.winner ? "gold" : "plain"
        text: Words.phrase(root.seat.handInfoPanel.text)
    }
}
