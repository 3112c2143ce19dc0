import QtQuick
import Velmora.Ui

// The emblem, the name and the line under it.
Column {
    spacing: -14

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 324
        height: 234
        source: "qrc:/assets/art/logo.svg"
    }
    GameLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "title"
        size: 92
        style: Text.Raised
        styleColor: Theme.night
        text: "Velmora"
    }
    LocalizedText {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 8
        style: Text.Outline
        styleColor: Theme.night
        container: "SPLASH"
        key: "TAGLINE"
    }
}
