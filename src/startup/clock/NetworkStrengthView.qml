import QtQuick
import Velmora.Ui

// The signal symbol and a word for the quality of the line.
Row {
    id: root

    required property var view

    spacing: 6

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "signal"
        size: 24
    }
    GameLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: Words.phrase(root.view.signalStrengthLabel.text)
        tone: root.view.signalStrengthLabel.tone
        kind: "small"
        bold: true
    }
}
