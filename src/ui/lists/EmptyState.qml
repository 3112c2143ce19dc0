import QtQuick

// What stands in the place of a list with nothing in it.
Column {
    id: root

    property var model: null
    property string icon: "inbox"
    property string text: ""

    visible: !model || model.visible
    width: 480
    spacing: 14

    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: 104
        radius: 52
        color: Theme.panelLight
        borderWidth: 2
        borderColor: Theme.line

        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: 56
            tint: "gold"
            opacity: 0.85
        }
    }
    GameLabel {
        width: root.width
        text: root.model?.text || root.text
        tone: "muted"
        wrap: true
        centered: true
    }
}
