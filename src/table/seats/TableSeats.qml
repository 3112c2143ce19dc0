pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// All that a SeatController shows on the table: the board, the seats, the local player's hand and the flights.
Item {
    id: root

    required property var controller
    readonly property var layout: controller.seatsParentView
    readonly property rect ownHand: layout.poker ? Qt.rect(630, 456, 200, 156) : Qt.rect(562, 456, 284, 156)

    anchors.fill: parent

    Lazy {
        x: Math.round((root.width - (item?.width ?? 0)) / 2)
        y: 298
        visible: root.controller.communityCardView.boardPanel.visible
        fill: false

        CommunityCardView { view: root.controller.communityCardView }
    }
    Item {
        Repeater {
            model: root.layout.seatViewsList

            SeatView {
                required property var row

                seat: row
                poker: root.layout.poker
                ownHand: root.ownHand
                // The middle of the main pot.
                pot: Qt.point(640, root.layout.poker ? 300 : 257)
                // Sized so that the seats' places fall on the rail.
                area: poker ? Qt.rect(-210, 76, 1700, 504) : Qt.rect(-160, 80, 1600, 494)
            }
        }
    }
    Lazy {
        x: root.ownHand.x
        y: root.ownHand.y
        width: root.ownHand.width
        height: root.ownHand.height
        visible: root.layout.myPlayerSeatView.myPlayState.visible

        PlayerSeatView { view: root.layout.myPlayerSeatView; poker: root.layout.poker }
    }
    FlightLayer {
        model: root.layout.flights
        cardWidth: 50
    }
}
