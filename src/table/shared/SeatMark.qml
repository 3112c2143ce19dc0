import QtQuick
import Velmora.Ui

// A small disc with a letter or two: the dealer's mark, or a blind's.
Plate {
    id: root

    property string text: ""
    property color ink: Theme.ink

    implicitWidth: 38
    implicitHeight: 38
    radius: width / 2
    color: Theme.ivory
    borderWidth: 2
    borderColor: Theme.goldDark

    GameLabel {
        anchors.centerIn: parent
        text: root.text
        size: Theme.smallSize
        bold: true
        color: root.ink
    }
}
