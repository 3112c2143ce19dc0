import QtQuick

// A bar filled to a fraction: a Slider's `fraction`, a Number's `value`, or its own.
Plate {
    id: root

    property var model: null
    property real fraction: model?.fraction ?? model?.value ?? 0
    property string kind: text ? "green" : "gold"
    property string text: ""

    visible: !model || model.visible
    implicitWidth: 320
    implicitHeight: text ? 32 : 20
    radius: height / 2
    color: Theme.well
    borderWidth: 1
    borderColor: Theme.goldDark

    Plate {
        x: 3
        y: 3
        width: height + (root.width - 6 - height) * Math.min(1, root.fraction)
        height: root.height - 6
        visible: root.fraction > 0
        radius: height / 2
        color: Theme.faces[root.kind].bottom
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faces[root.kind].top }
            GradientStop { position: 1; color: Theme.faces[root.kind].bottom }
        }
    }
    GameLabel {
        anchors.centerIn: parent
        width: root.width - 16
        kind: "small"
        bold: true
        centered: true
        style: Text.Outline
        styleColor: Theme.night
        text: root.text
    }
}
