import QtQuick
import Velmora.Ui

// A dark band across the window, with a gold edge towards the middle. Its children lie on the width of the stage.
Rectangle {
    id: root

    property bool atTop: true
    default property alias content: inside.data

    y: atTop ? 0 : parent.height - height
    width: parent.width
    height: 104
    gradient: Gradient {
        GradientStop { position: 0; color: root.atTop ? Theme.well : Theme.panelLight }
        GradientStop { position: 1; color: root.atTop ? Theme.panelLight : Theme.well }
    }

    Rectangle {
        y: root.atTop ? root.height - height : 0
        width: root.width
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.darker(Theme.goldDark) }
            GradientStop { position: 0.5; color: Theme.gold }
            GradientStop { position: 1; color: Qt.darker(Theme.goldDark) }
        }
    }
    Item {
        id: inside
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.designWidth - 80
        height: root.height
    }
}
