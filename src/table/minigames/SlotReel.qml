pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// One reel: an ivory drum that darkens where it curves away. Its row is an ItemView.
Rectangle {
    id: root

    required property var row

    // By number, from 1.
    readonly property var symbols: ["", "🍒", "🍋", "🍇", "🥭", "🔔", "⭐", "💎", "👑"]
    readonly property real pitch: 88

    clip: true
    color: Theme.ivory

    Repeater {
        model: ["above", "symbol", "below"]

        Pictogram {
            required property string modelData
            required property int index

            x: (root.width - width) / 2
            y: (root.height - height) / 2 + (index - 1 + root.row.offset) * root.pitch
            size: 82
            text: root.symbols[root.row[modelData]] ?? ""
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0.85) }
            GradientStop { position: 0.3; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 0.7; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.85) }
        }
    }
}
