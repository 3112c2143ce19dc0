pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// All that a BattleSeatController shows, on the Stage: the local player's cards, the seats and the flights.
Item {
    id: root

    required property var controller

    anchors.fill: parent

    Lazy {
        anchors.fill: parent
        visible: root.controller.battleMyPlayerSeatView.myPlayState.visible

        BattleMyPlayerSeatView { view: root.controller.battleMyPlayerSeatView }
    }
    Item {
        Repeater {
            model: root.controller.battleSeatsParentView.seats

            BattleSeatView {
                required property var row

                seat: row
                // Sized so that the places fall on the rail and leave the foot of the screen to the hand.
                area: Qt.rect(-160, 58, 1600, 478)
                // The middle of the row of pots.
                pot: Qt.point(640, 245)
            }
        }
    }
    FlightLayer {
        model: root.controller.battleSeatsParentView.flights
        cardWidth: 50
    }
}
