import QtQuick
import Velmora.Ui

// A word on a pill, as wide as it needs: "SEEN", "ALL IN", the name of a hand. `kind` is one of Theme.faces.
Plate {
    id: root

    property string text: ""
    property string icon: ""
    property string kind: "plain"
    property int size: Theme.smallSize
    property real maxWidth: 160
    // Hindi's vowel signs reach above the line that a Latin word fills, so the pill grows to hold them.
    readonly property bool devanagari: /[\u0900-\u097F]/.test(text)

    implicitWidth: label.x + label.width + 10
    implicitHeight: size + (devanagari ? 16 : 8)
    radius: height / 2
    color: Theme.faces[kind].bottom
    borderWidth: 1.5
    borderColor: Theme.faces[kind].rim

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        name: root.icon
        size: root.size
    }
    GameLabel {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.devanagari ? root.size / 6 : 0
        x: root.icon ? root.size + 12 : 10
        maxWidth: root.maxWidth - x - 10
        text: root.text
        size: root.size
        bold: true
        color: Theme.faces[root.kind].text
    }
}
