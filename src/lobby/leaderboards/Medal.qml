import QtQuick
import Velmora.Ui

// A place on a board: the first three on a disc of gold, silver and bronze, the others as a plain number.
Item {
    id: root

    property int place: 1
    property string text: place
    property real size: 46
    readonly property var metal: [["#FFE591", "#E5A02C"], ["#F4F6FA", "#A3ABBD"], ["#F3B98A", "#B9692F"]][place - 1]

    width: size
    height: size

    Plate {
        anchors.fill: parent
        visible: !!root.metal
        radius: root.size / 2
        color: root.metal?.[1] ?? "transparent"
        borderWidth: 2
        borderColor: root.metal?.[0] ?? "transparent"
        gradient: Gradient {
            GradientStop { position: 0; color: root.metal?.[0] ?? "transparent" }
            GradientStop { position: 1; color: root.metal?.[1] ?? "transparent" }
        }
    }
    GameLabel {
        anchors.fill: parent
        text: root.text
        size: Math.round(root.size * 0.54)
        bold: true
        centered: true
        color: root.metal ? Theme.ink : Theme.muted
    }
}
