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
    default property alias decorations: overlay.data

    readonly property bool vacant: seat.emptyIcon.visible
    readonly property bool onTurn: seat.timerImage.visible
    readonly property bool winner: seat.winStatePanel.visible
    readonly property bool handOnRight: seat.place.x < 0.6
    readonly property real handX: handOnRight ? width : -handWidth
    // Where a SeatMark goes.
    readonly property point markPlace: Qt.point(handOnRight ? -20 : width - 18, -10)

    signal clicked
    signal giftClicked

    x: Math.round(area.x + seat.place.x * area.width - width / 2 + shift)
    y: Math.round(area.y + (1 - seat.place.y) * area.height - height / 2)
    z: seat.chatPanel.visible ? 1 : 0
    width: 92
    height: 92
    opacity: seat.seatOpacity.value

    Behavior on shift { NumberAnimation { duration: Theme.motionMs; easing.type: Easing.OutCubic } }

    FlightAnchor { name: root.seat.seatAnchor }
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
