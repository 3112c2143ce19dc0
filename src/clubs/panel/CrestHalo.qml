import QtQuick
import Velmora.Ui

// A club's crest on a gold-rimmed medallion.
Plate {
    id: root

    property alias model: crest.model

    implicitWidth: 200
    implicitHeight: width
    radius: width / 2
    color: Theme.panelLight
    borderWidth: 3
    borderColor: Theme.goldDark
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.line }
        GradientStop { position: 1; color: Theme.panel }
    }

    Art {
        id: crest
        anchors.centerIn: parent
        width: Math.round(root.width * 0.76)
        height: width
    }
}
