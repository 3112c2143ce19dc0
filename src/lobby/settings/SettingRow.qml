import QtQuick
import Velmora.Ui

// One line of the settings: an icon and a caption, with its control at the right end.
RowCard {
    id: root

    property string icon: ""
    property string text: ""
    default property alias control: end.data

    width: parent.width
    height: 80

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        x: 22
        name: root.icon
        size: 36
        tint: "gold"
    }
    GameLabel {
        anchors { left: parent.left; leftMargin: 76; right: end.left; verticalCenter: parent.verticalCenter }
        size: 26
        bold: true
        text: root.text
    }
    Row {
        id: end
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
    }
}
