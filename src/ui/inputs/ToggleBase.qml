import QtQuick

// What a switch and a check box share: the state, the tap, and a caption to the right of the mark.
Tappable {
    id: root

    property string text: ""
    property bool isOn: model?.isOn ?? false
    property int size: Theme.bodySize
    property real markWidth: 0

    signal toggled(bool isOn)

    caption: text
    implicitWidth: markWidth + (text ? label.implicitWidth + 12 : 0)
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : 0.45

    onClicked: {
        const wanted = !isOn
        if (model)
            model.Flip()
        toggled(wanted)
    }

    GameLabel {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: root.markWidth + 12
        width: root.width - x
        size: root.size
        text: root.text
    }
}
