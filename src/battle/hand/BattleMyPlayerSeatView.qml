pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The local player's side of the table, on the Stage: the three turn slots with Go, and the hand with Sort.
Item {
    id: root

    required property var view
    readonly property bool slotsFull: turnSlots.count > 0 && isFilled(0) && isFilled(1) && isFilled(2)

    function isFilled(slot) {
        return (turnSlots.itemAt(slot) as CardPlace)?.filled ?? false
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 420
        spacing: 6

        Repeater {
            id: turnSlots
            model: root.view.turnCards

            CardPlace {
                required property var row

                objectName: "turnCards"
                place: row
                onClicked: root.view.OnCardClick(row)
            }
        }
    }
    GameButton {
        objectName: "goBtn"
        x: 808
        y: root.slotsFull ? 456 : 440
        width: 150
        size: 30
        model: root.view.goBtn
        kind: root.slotsFull ? "green" : "plain"
        text: Words.get("BATTLE", "GO")
        onClicked: root.view.OnGoClick()
    }
    // Where Go stands while it is hidden. Once Go shows, the felt beside it belongs to the seat on the right and the
    // rail, and the felt between the left-hand seat and the pots is the free room left.
    Plate {
        objectName: "hint"
        x: root.view.goBtn.visible ? 228 : 808
        y: root.view.goBtn.visible ? 240 : 462
        width: root.view.goBtn.visible ? 170 : 214
        height: 52
        visible: !root.slotsFull && !root.view.hasPlayedTurnCards.isOn
        radius: 12
        color: Qt.alpha(Theme.well, 0.8)

        GameLabel {
            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
            kind: "small"
            centered: true
            wrap: true
            lineHeight: 0.85
            text: Words.get("BATTLE", "HINT")
        }
    }
    HandTray {
        id: tray
        x: Math.min((root.width - width) / 2, sort.x - 24 - width)
        y: 578
        view: root.view
    }
    IconButton {
        id: sort
        objectName: "OnSortClick"
        x: 1180
        y: 596
        size: 72
        captionWidth: 110
        visible: tray.sets > 0
        kind: "gold"
        icon: "switch"
        text: Words.get("BATTLE", "SORT")
        onClicked: root.view.OnSortClick()
    }
}
