pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// A seat of the card table: its face, with the small hand, the blind token and the word for the player's state.
SeatFace {
    id: root

    required property bool poker
    // Where the local player's large hand lies, in the parent's coordinates.
    required property rect ownHand
    readonly property bool packed: seat.packStatepanel.visible
    readonly property bool faceDown: seat.cardView.cardStatus.visible
    readonly property bool inPlay: seat.playStatePanel.visible
    readonly property bool nameAbove: seat.place.y < 0.2 && poker

    amountModel: seat.coinsAmount
    dimmed: packed
    pulsing: seat.sideShowPulse.visible
    handWidth: poker ? 96 : 150
    // Makes room for the large hand.
    shift: !seat.ownHandOpen.visible ? 0 : poker ? -104 : -150
    // The large hand; or the small one with the name of a hand under it, or above it, as wide as a name can be and
    // reaching past the cards towards the middle. The fanned cards' outer corners rise a few pixels above their row.
    handArea: {
        if (seat.ownHandOpen.visible)
            return Qt.rect(ownHand.x - x, ownHand.y - y, ownHand.width, ownHand.height)
        const reach = Math.max(handWidth, 168)
        return Qt.rect(handOnRight ? handX : handX + handWidth - reach, nameAbove ? -47 : -19, reach, nameAbove ? 117 : 111)
    }

    onClicked: seat.ClickOnSeat()
    onGiftClicked: seat.OnGiftButtonClicked()

    Lazy {
        x: root.handX
        y: -14
        width: root.handWidth
        height: 84
        visible: (root.inPlay || root.seat.cardsLanded.value > 0) && !root.packed && !root.seat.ownHandOpen.visible

        Item {
            CardView {
                anchors.fill: parent
                view: root.seat.cardView
                cardWidth: root.poker ? 58 : 66
                step: root.faceDown ? 24 : root.poker ? 36 : 40
                scale: root.faceDown ? 0.86 : 1
                shownCount: root.inPlay ? view.userCards.count : root.seat.cardsLanded.value
            }
            SeatTag {
                readonly property bool named: root.seat.handInfoPanel.visible
                readonly property bool seen: root.seat.cardSeen.visible
                readonly property real margin: Math.max(8, (parent.width - width) / 2)

                x: root.handOnRight ? margin : parent.width - width - margin
                // Along the near rail there is no room beside the neighbours.
                y: root.nameAbove ? -33 : 70
                visible: named || (root.inPlay && root.faceDown && !root.poker)
                kind: named ? (root.winner ? "gold" : "plain") : seen ? "blue" : "plain"
                icon: named ? "" : seen ? "eye" : "eye_off"
                text: named ? Words.phrase(root.seat.handInfoPanel.text) : Words.get("GAME", seen ? "SEEN" : "BLIND")
            }
        }
    }
    Lazy {
        x: root.markPlace.x
        y: root.markPlace.y
        visible: root.seat.token.visible
        fill: false

        SeatMark {
            readonly property bool small: root.seat.token.value === 0

            text: small ? "SB" : "BB"
            color: small ? Theme.blue : Theme.gold
            ink: small ? Theme.ivory : Theme.ink
            borderColor: Theme.ivory
        }
    }
    Lazy {
        x: (root.width - (item?.width ?? 0)) / 2
        y: 63
        visible: root.packed || (root.seat.allInPanel.visible && !root.winner)
        fill: false

        SeatTag {
            maxWidth: 104
            kind: root.packed ? "red" : "gold"
            text: Words.get("GAME", !root.packed ? "seatAllIn" : root.poker ? "seatFolded" : "seatPacked")
        }
    }
}
