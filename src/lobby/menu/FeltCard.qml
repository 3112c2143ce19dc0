import QtQuick
import Velmora.Ui

// A gold-edged card in the colour of a game's felt, standing on its shadow.
Item {
    id: root

    required property var felt

    Plate {
        y: 7
        width: root.width
        height: root.height
        radius: face.radius
        color: Theme.shadow
    }
    Plate {
        id: face
        anchors.fill: parent
        radius: 24
        color: root.felt.base
        borderWidth: 3
        borderColor: Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: root.felt.light }
            GradientStop { position: 0.5; color: root.felt.base }
            GradientStop { position: 1; color: root.felt.dark }
        }
    }
    Plate {
        anchors { fill: parent; margins: 9 }
        radius: face.radius - 8
        borderWidth: 1
        borderColor: Qt.alpha(Theme.goldLight, 0.35)
    }
}
