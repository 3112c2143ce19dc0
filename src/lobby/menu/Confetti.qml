pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// One burst of confetti from this item's place, as it is made.
Item {
    id: root

    property real progress
    readonly property var colors: [Theme.gold, Theme.good, Theme.bad, Theme.ivory, Theme.blue]

    visible: progress < 1
    opacity: Math.min(1, 4 * (1 - progress))

    NumberAnimation on progress {
        to: 1
        duration: 1800
    }

    Repeater {
        model: 48

        Rectangle {
            required property int index
            readonly property real angle: Math.random() * 2 * Math.PI
            readonly property real reach: (110 + Math.random() * 330) * (1 - Math.pow(1 - root.progress, 4))

            x: Math.cos(angle) * reach
            y: Math.sin(angle) * reach * 0.6 + 150 * root.progress * root.progress
            width: 14
            height: 8
            rotation: angle * 57 + root.progress * 720
            antialiasing: true
            color: root.colors[index % root.colors.length]
        }
    }
}
