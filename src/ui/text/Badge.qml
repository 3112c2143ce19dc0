import QtQuick

// A red count on the corner of a button. A model without text shows as a dot.
Plate {
    id: root

    property var model: null
    property string text: ""
    readonly property string shownText: model?.text || text

    visible: model ? model.visible : text !== ""
    implicitWidth: Math.max(height, label.implicitWidth + 16)
    implicitHeight: shownText ? 30 : 20
    radius: height / 2
    color: Theme.red
    borderWidth: 2
    borderColor: Theme.ivory

    GameLabel {
        id: label
        anchors.centerIn: parent
        kind: "small"
        bold: true
        text: root.shownText
    }
}
