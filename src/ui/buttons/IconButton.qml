import QtQuick

// A round button with an icon, and optionally a caption under it and a badge on its corner.
Tappable {
    id: root

    property string icon: ""
    property string text: ""
    property string kind: "plain"
    property real size: Theme.touch
    property real captionWidth: size + 56
    property bool selected: model?.selected ?? false
    property alias badge: mark.text
    property alias badgeModel: mark.model

    caption: model?.text || text
    implicitWidth: size
    implicitHeight: size + (caption ? 28 : 0)

    ButtonFace {
        id: face
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size + depth
        depth: 3
        radius: root.size / 2
        kind: root.selected ? "gold" : root.kind
        pressed: root.pressed

        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: 2 * Math.round(root.size * 0.28)
            tint: face.iconTint
            opacity: root.enabled ? 1 : 0.45
        }
    }
    GameLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.size + 3
        width: root.captionWidth
        visible: text !== ""
        kind: "small"
        bold: true
        centered: true
        tone: root.enabled ? "" : "muted"
        text: root.caption
    }
    Badge {
        id: mark
        anchors { right: face.right; top: face.top; rightMargin: -8; topMargin: -5 }
    }
}
