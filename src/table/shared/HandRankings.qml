pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The kinds of hand from the best down, each with an example.
Grid {
    id: root

    property bool poker: false

    readonly property var threeCardHands: [
        ["TRAIL", "As Ah Ac"], ["PURE_SEQUENCE", "Ah Kh Qh"], ["SEQUENCE", "9s 8d 7c"],
        ["COLOUR", "Kd 9d 4d"], ["PAIR", "Jc Jh 6s"], ["HIGH_CARD", "As Td 5c"]]
    readonly property var pokerHands: [
        ["STRAIGHT_FLUSH", "9h 8h 7h 6h 5h"], ["FOUR_OF_A_KIND", "Qs Qh Qc Qd 4s"], ["FULL_HOUSE", "Ks Kh Kc 7d 7s"],
        ["FLUSH", "Ad Jd 8d 6d 2d"], ["STRAIGHT", "Tc 9d 8s 7h 6c"], ["THREE_OF_A_KIND", "8s 8h 8c Kd 3s"],
        ["TWO_PAIR", "Jh Jc 5s 5d Ac"], ["PAIR", "As Ah 9c 6d 3s"], ["HIGH_CARD", "Ks Jd 8c 5h 2s"]]

    // "Th" is the ten of hearts.
    function cardId(name) {
        return 13 * "cdhs".indexOf(name[1]) + "23456789TJQKA".indexOf(name[0]) + 1
    }

    columns: 3
    spacing: 10

    Repeater {
        model: root.poker ? root.pokerHands : root.threeCardHands

        PanelBox {
            id: tile

            required property int index
            required property var modelData

            width: (root.width - 2 * root.spacing) / 3
            height: (root.height + root.spacing) / (root.poker ? 3 : 2) - root.spacing
            sunken: true

            GameLabel {
                x: 8; y: root.poker ? 4 : 12; width: parent.width - 16
                size: root.poker ? 21 : 24
                bold: true; centered: true; tone: "gold"
                text: `${tile.index + 1}. ${Words.get("GAME", "HAND." + tile.modelData[0])}`
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                anchors.bottomMargin: root.poker ? 10 : 20
                spacing: root.poker ? -6 : 6

                Repeater {
                    model: tile.modelData[1].split(" ")

                    PlayingCard {
                        required property string modelData

                        width: root.poker ? 60 : 86
                        cardId: root.cardId(modelData)
                    }
                }
            }
        }
    }
}
