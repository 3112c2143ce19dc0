import QtQuick

// A button with a caption, and optionally an icon before it and an amount under it.
Tappable {
    id: root

    property string text: ""
    property string kind: "gold" // gold, green, red, blue or plain
    property string icon: ""
    property string amount: ""
    property int size: amount ? 22 : 26
    // A selected button turns gold.
    property bool selected: model?.selected ?? false

    caption: model?.text || text
    implicitWidth: 220
    implicitHeight: amount ? 80 : 68

    ButtonFace {
        id: face
        anchors.fill: parent
        kind: root.selected ? "gold" : root.kind
        pressed: root.pressed

        Row {
            id: heading
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.amount ? -15 : 0
            spacing: 8

            Icon {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                name: root.icon
                size: root.size + 6
                tint: face.iconTint
                opacity: root.enabled ? 1 : 0.45
            }
            GameLabel {
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                maxWidth: Math.max(1, root.width - 24 - (root.icon ? glyph.size + heading.spacing : 0))
                text: root.caption
                size: root.size
                bold: true
                color: face.colors.text
            }
        }
        GameLabel {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 14
            width: root.width - 20
            visible: root.amount !== ""
            kind: "amount"
            centered: true
            size: 26
            text: root.amount
            color: face.colors.text
        }
    }
}
