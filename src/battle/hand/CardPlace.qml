import QtQuick
import Velmora.Ui

// A place for one card, which takes taps also while it is empty. It rises while it waits for the second tap.
Tappable {
    id: root

    required property var place
    readonly property bool filled: place.cardId > 0

    width: 96
    height: Math.round(width * 1.4)

    Plate {
        anchors { fill: parent; margins: 2 }
        visible: !root.filled
        radius: 9
        color: root.place.highlighted ? Qt.alpha(Theme.gold, 0.35) : Qt.alpha(Theme.night, 0.35)
        borderWidth: root.place.highlighted ? 4 : 2
        borderColor: root.place.highlighted ? Theme.goldLight : Qt.alpha(Theme.gold, 0.55)

        Icon {
            anchors.centerIn: parent
            name: "plus"
            size: 32
            tint: "gold"
            opacity: 0.6
        }
    }
    PlayingCard {
        y: highlighted ? -14 : 0
        width: root.width
        visible: root.filled
        cardId: root.place.cardId
        highlighted: root.place.highlighted

        Behavior on y { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }
    }
}
