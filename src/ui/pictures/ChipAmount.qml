import QtQuick

// A chip and a bold amount, as wide as they need; with `plate`, on a dark pill.
Item {
    id: root

    property var model: null
    property string text: ""
    property string tone: ""
    property int size: Theme.bodySize
    property bool plate: false
    property real maxWidth: 320
    readonly property real inset: plate ? 4 : 0

    visible: !model || model.visible
    implicitWidth: label.x + label.width + 3 * inset
    implicitHeight: chip.size + 2 * inset

    Plate {
        anchors.fill: parent
        visible: root.plate
        radius: height / 2
        color: Theme.well
        borderWidth: 1
        borderColor: Theme.goldDark
    }
    Chip {
        id: chip
        anchors.verticalCenter: parent.verticalCenter
        x: root.inset
        size: Math.round(root.size * 1.25)
    }
    GameLabel {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: chip.x + chip.size + Math.round(root.size / 4)
        maxWidth: root.maxWidth - x - 3 * root.inset
        kind: "amount"
        size: root.size
        tone: root.model?.tone || root.tone
        text: root.model?.text || root.text
    }
}
