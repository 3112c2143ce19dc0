import QtQuick
import Velmora.Ui

// One of a few large choices: a picture, which is its child, over a name and a line of explanation.
Tappable {
    id: root

    property string detail: ""
    default property alias picture: frame.data

    scale: pressed ? 0.96 : 1

    Plate {
        anchors.fill: parent
        color: Theme.well
        borderWidth: 2
        borderColor: root.pressed ? Theme.gold : Theme.goldDark
    }
    Item {
        id: frame
        y: 10
        width: parent.width
        height: 150
    }
    GameLabel {
        x: 8; y: 162; width: parent.width - 16; height: 38
        bold: true; centered: true; tone: "gold"
        text: root.caption
    }
    GameLabel {
        anchors { fill: parent; margins: 10; topMargin: 202 }
        visible: root.detail !== ""
        kind: "small"; wrap: true; centered: true
        verticalAlignment: Text.AlignTop
        text: root.detail
    }
}
