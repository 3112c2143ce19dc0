pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The second table in brief, or the offer to add one.
Tappable {
    id: root

    required property var view
    readonly property bool hasTable: view.activeMode.visible
    readonly property color textColor: face.colors.text

    objectName: "OnAddTableButtonClick"
    width: hasTable ? 232 : 190
    height: 61
    visible: view.panel.visible
    onClicked: view.OnAddTableButtonClick()

    ButtonFace {
        id: face
        anchors.fill: parent
        kind: root.view.alert.visible ? "gold" : "plain"
        pressed: root.pressed

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            x: 12
            size: 30
            name: root.hasTable ? "switch" : "plus"
            tint: face.iconTint
        }
        GameLabel {
            anchors { fill: parent; leftMargin: 50; rightMargin: 10 }
            visible: !root.hasTable
            size: 22; bold: true
            text: Words.get("GAME", "OTHER.ADD_TABLE")
        }
        Item {
            anchors { fill: parent; leftMargin: 50; rightMargin: 10 }
            visible: root.hasTable

            GameLabel {
                y: 3; width: parent.width; height: 26
                size: 20; bold: true; color: root.textColor
                text: root.view.tableType.text
            }
            GameLabel {
                y: 27; width: 76; height: 26
                size: 18; color: root.textColor; opacity: 0.8
                text: "#" + root.view.tableId.text
            }
            GameLabel {
                x: 78; y: 27; width: parent.width - x; height: 26
                size: 20; bold: true
                horizontalAlignment: Text.AlignRight
                color: root.view.alert.visible ? root.textColor : Theme.gold
                text: Words.phrase(root.view.playerState.text)
            }
        }
    }
}
