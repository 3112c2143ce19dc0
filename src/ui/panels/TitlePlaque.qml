import QtQuick

// A title on a gold-edged cartouche.
Item {
    id: root

    property alias text: label.text
    property alias model: label.model

    implicitWidth: 480
    implicitHeight: 76

    Art {
        anchors.fill: parent
        fillMode: Image.Stretch
        source: "qrc:/assets/ui/plaque.svg"
    }
    GameLabel {
        id: label
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        width: root.width * 0.74
        kind: "title"
        size: 32
        centered: true
        color: Theme.goldLight
    }
}
