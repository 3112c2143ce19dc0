pragma ComponentBehavior: Bound
import QtQuick

// A message with one button, or with two once `rejectText` is set.
GamePopup {
    id: root

    property string text: ""
    property var textModel: null
    property string icon: ""
    property string acceptText: ""
    property string acceptKind: "green"
    property string acceptName: "acceptBtn"
    property var acceptModel: null
    property string rejectText: ""
    property string rejectKind: "plain"
    property string rejectName: "rejectBtn"
    property var rejectModel: null

    signal accepted
    signal rejected

    panelWidth: 680
    panelHeight: icon ? 400 : 340
    closable: false

    Item {
        Icon {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.icon
            size: root.icon ? 72 : 0
            tint: "gold"
        }
        GameLabel {
            anchors { fill: parent; topMargin: glyph.size; leftMargin: 16; rightMargin: 16; bottomMargin: 84 }
            model: root.textModel
            text: root.text
            size: 26
            wrap: true
            centered: true
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 32

            GameButton {
                objectName: root.rejectName
                width: 240
                visible: caption !== "" && (!model || model.visible)
                model: root.rejectModel
                kind: root.rejectKind
                text: root.rejectText
                onClicked: root.rejected()
            }
            GameButton {
                objectName: root.acceptName
                width: 240
                visible: caption !== "" && (!model || model.visible)
                model: root.acceptModel
                kind: root.acceptKind
                text: root.acceptText
                onClicked: root.accepted()
            }
        }
    }
}
