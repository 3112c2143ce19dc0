pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// A SeatFace at its place in `area`. The item is the portrait; the name plate hangs below it. Children lie over both,
// and cards belong at `handX`, on the side towards the middle of the table.
Item {
    id: root

    required property var seat
    required property rect area
    // The chips under the name; without it the plate holds the name alone.
    property var amountModel: null
    property bool dimmed: false
    property bool pulsing: false
    property real shift: 0
    property real handWidth: 128
    // The cards and the name of their hand, from the portrait's corner.
    property rect handArea: Qt.rect(handX, 0, handWidth, height)
    // The middle of the pot, where the parent puts it.
    property point pot: Qt.point(Theme.designWidth / 2, Theme.designHeight / 2)
    default property alias decorations: overlay.data

    readonly property bool vacant: seat.emptyIcon.visible
    readonly property bool onTurn: seat.timerImage.visible
    readonly property bool winner: seat.winStatePanel.visible
    readonly property bool handOnRight: seat.place.x < 0.6
    readonly property real handX: handOnRight ? width : -handWidth
    // Where a SeatMark goes.
    readonly property point markPlace: Qt.point(handOnRight ? -20 : width - 18, -10)
    // Where the seat's chips lie: on the way from the portrait to the pot, just past the portrait, the name plate, the
    // marks and the hand, so that a bet or a win covers none of them and flies over none of them.
    readonly property point betPlace: {
        // How far a pile of chips with its amount reaches from its middle, with a little room.
        const halfWidth = 60, above = 44, below = 45
        const left = Math.min(handArea.x, (width - 128) / 2, markPlace.x) - halfWidth
        const right = Math.max(handArea.x + handArea.width, (width + 128) / 2, markPlace.x + 38) + halfWidth
        const top = Math.min(handArea.y, markPlace.y) - below
        const bottom = Math.max(handArea.y + handArea.height, height + 50) + above
        const dx = pot.x - (x + width / 2)
        const dy = pot.y - (y + height / 2)
        const length = Math.hypot(dx, dy) || 1
        const ux = dx / length, uy = dy / length
        const reach = Math.min(ux ? ((ux > 0 ? right : left) - width / 2) / ux : Infinity,
                               uy ? ((uy > 0 ? bottom : top) - height / 2) / uy : Infinity)
        return Qt.point(width / 2 + reach * ux, height / 2 + reach * uy)
    }

    signal clicked
    signal giftClicked

    x: Math.round(area.x + seat.place.x * area.width - width / 2 + shift)
    y: Math.round(area.y + (1 - seat.place.y) * area.height - height / 2)
    z: seat.chatPanel.visible ? 1 : 0
    width: 92
    height: 92
    opacity: seat.seatOpacity.value

    Behavior on shift { NumberAnimation { duration: Theme.motionMs; easing.type: Easing.OutCubic } }

    Item {
        x: root.betPlace.x
        y: root.betPlace.y

        FlightAnchor { name: root.seat.seatAnchor }
    }
    Item {
        x: root.handX + root.handWidth / 2
        y: 32

        FlightAnchor { name: root.seat.cardsAnchor }
    }
    Lazy {
        anchors { fill: parent; margins: -12 }
        visible: root.pulsing || root.winner

        Plate {
            radius: width / 2
            color: Qt.alpha(root.winner ? Theme.gold : "#7CC8FF", 0.5)
            borderWidth: 4
            borderColor: root.winner ? Theme.goldLight : "#CDEBFF"

            SequentialAnimation on scale {
                loops: root.pulsing ? Animation.Infinite : 3

                NumberAnimation { to: 1.16; duration: 420; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 420; easing.type: Easing.InOutSine }
            }
        }
    }
    Lazy {
        anchors { fill: parent; margins: -8 }
        visible: root.onTurn

        TurnRing { clock: root.seat.timerImage }
    }
    Lazy {
        anchors { fill: parent; margins: Math.round(root.width * 0.15) }
        visible: root.vacant

        Plate {
            radius: width / 2
            color: Theme.well
            borderWidth: 2
            borderColor: Theme.gold

            Icon {
                anchors.centerIn: parent
                name: root.seat.emptyIcon.source
                tint: "gold"
            }
            SeatTag {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 6
                visible: text !== ""
                kind: root.seat.seatOpacity.value < 1 ? "plain" : "gold"
                text: root.seat.titleText.text
            }
        }
    }
    Lazy {
        anchors.fill: parent
        visible: !root.vacant

        Item {
            Avatar {
                size: root.width
                model: root.seat.profilePicture
                vip: root.seat.vipIcon.visible
            }
            Plate {
                anchors.fill: parent
                visible: root.dimmed
                radius: width / 2
                color: Qt.alpha(Theme.night, 0.62)
            }
            NamePlate {
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.height - 4
                name: root.seat.titleText.text
                amount: root.amountModel?.text ?? ""
                lit: root.onTurn || root.winner
                dimmed: root.dimmed
            }
            GiftAnchor {
                x: root.handOnRight ? -width + 2 : root.width - 2
                y: 38
                model: root.seat.giftAnchor
                onClicked: root.giftClicked()
            }
        }
    }
    Tappable {
        objectName: "ClickOnSeat"
        anchors { fill: parent; margins: 6; bottomMargin: root.vacant ? -12 : 0 }
        caption: root.seat.titleText.text
        onClicked: root.clicked()
    }
    Item {
        id: overlay
        anchors.fill: parent
    }
    Lazy {
        x: root.markPlace.x
        y: root.markPlace.y
        visible: root.seat.dealerIcon.visible
        fill: false

        SeatMark { text: "D" }
    }
    Lazy {
        anchors.fill: parent
        visible: root.winner

        WinnerCrown {}
    }
    Lazy {
        id: speech

        // Over the topmost seats lie the table's name and buttons.
        readonly property bool below: root.y < 120

        x: root.width / 2
        y: below ? root.height + 48 : 14
        visible: root.seat.chatPanel.visible

        SeatBubble {
            bubble: root.seat.chatPanel
            below: speech.below
            minX: 8 - root.x - root.width / 2
            // A seat that has stepped aside for the large hand does not speak over it.
            maxX: root.shift < 0 ? root.width / 2 + 20 : minX + Theme.designWidth - 16
        }
    }
}
