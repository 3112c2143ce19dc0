pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// Four rings in the felt, one for each round, and the pots that stand in them. The one being played for is lit.
Item {
    id: root

    required property var view
    readonly property real step: 110
    readonly property real inactivePotAlpha: 0.6

    width: 4 * step
    height: 116

    Repeater {
        model: root.view.pots

        Item {
            id: pot

            required property int index
            required property var row

            x: index * root.step
            width: root.step
            height: root.height

            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 90
                height: 90
                radius: 45
                color: pot.row.selected ? Qt.alpha(Theme.gold, 0.3) : Qt.alpha(Theme.night, 0.16)
                borderWidth: pot.row.selected ? 3 : 2
                borderColor: pot.row.selected ? Theme.goldLight : Qt.alpha(Theme.gold, 0.3)

                GameLabel {
                    anchors.centerIn: parent
                    visible: !pot.row.visible
                    kind: "title"
                    opacity: 0.4
                    text: ["I", "II", "III", "IV"][pot.index]
                }
            }
            Lazy {
                anchors.fill: parent
                visible: pot.row.visible
                opacity: pot.row.selected ? 1 : root.inactivePotAlpha

                Item {
                    ChipStack { x: 20; y: 16; size: 38; count: 5; kind: "red" }
                    ChipStack { x: 52; y: 21; size: 38; count: 4; kind: "blue" }
                    ChipStack { x: 36; y: 34; size: 38; count: 4; kind: "gold" }
                    Plate {
                        x: 5
                        y: 76
                        width: parent.width - 10
                        height: 36
                        radius: 18
                        color: Theme.well
                        borderWidth: 2
                        borderColor: pot.row.selected ? Theme.gold : Theme.goldDark

                        GameLabel {
                            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                            kind: "amount"
                            size: 22
                            centered: true
                            text: pot.row.text
                        }
                    }
                }
            }
        }
    }
    Item {
        x: (root.view.payingPot.value + 0.5) * root.step
        y: 45

        FlightAnchor { name: "pot" }
    }
}
