pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// Three cards around this item's position. One turns over with each step, they prove to be aces, and chips pile up.
Item {
    id: root

    property int step: 0
    readonly property bool won: step > 3

    Repeater {
        model: [13, 39, 52]

        PlayingCard {
            id: card

            required property int index
            required property int modelData
            property real turned: root.step > index ? 1 : 0

            x: (index - 1) * 84 - width / 2
            y: Math.abs(index - 1) * 14 - height / 2
            width: 164
            rotation: (index - 1) * 13
            cardId: turned > 0.5 ? modelData : 0
            highlighted: root.won
            transform: Scale { origin.x: card.width / 2; xScale: Math.abs(1 - 2 * card.turned) }

            Behavior on turned { NumberAnimation { duration: 360; easing.type: Easing.InOutQuad } }
        }
    }
    Art {
        x: -60; y: -224; width: 120; height: 120
        scale: root.won ? 1 : 0
        source: "qrc:/assets/art/crown.svg"

        Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.OutBack } }
    }
    Repeater {
        model: ["red", "blue", "gold", "green", "black"]

        ChipStack {
            required property int index
            required property string modelData

            x: (index - 2) * 70 - width / 2
            y: 166 - height
            size: 66
            kind: modelData
            count: 7 - 2 * Math.abs(index - 2)
            transformOrigin: Item.Bottom
            scale: root.won ? 1 : 0

            Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.OutBack } }
        }
    }
}
