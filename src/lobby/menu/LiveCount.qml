import QtQuick
import Velmora.Ui

// How many people are playing a game, on a dark pill.
Plate {
    property alias model: label.model

    implicitWidth: 250
    implicitHeight: 36
    radius: height / 2
    color: Qt.alpha(Theme.well, 0.6)

    Row {
        anchors.centerIn: parent
        spacing: 8

        Plate {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: Theme.good
        }
        GameLabel {
            id: label
            maxWidth: 216
            kind: "small"
        }
    }
}
