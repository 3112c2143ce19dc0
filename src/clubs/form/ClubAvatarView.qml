import QtQuick
import Velmora.Ui

// One crest of the picker.
Tappable {
    id: root

    required property string modelData
    required property int index
    property bool isSelected: false

    objectName: "imageSelectButton"
    width: 156
    height: 156

    RowCard {
        anchors.fill: parent
        highlighted: root.isSelected
    }
    Art {
        anchors.centerIn: parent
        width: 128
        height: 128
        scale: root.pressed ? 0.92 : 1
        source: root.modelData
    }
    Icon {
        x: parent.width - size - 8
        y: 8
        visible: root.isSelected
        name: "check"
        tint: "gold"
        size: 32
    }
}
