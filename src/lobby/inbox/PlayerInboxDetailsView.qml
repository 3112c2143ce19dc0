import QtQuick
import Velmora.Ui

RowCard {
    id: root

    required property var row

    highlighted: actionButton.pressed

    Tappable {
        id: actionButton

        objectName: "actionButton"
        anchors.fill: parent
        caption: Words.phrase(root.row.subject.text)
        onClicked: root.row.OnOpenNotificationClick()
    }
    Plate {
        x: 14
        y: 12
        width: 64
        height: 64
        radius: 32
        color: Theme.well
        borderWidth: 2
        borderColor: Theme.goldDark

        Icon { anchors.centerIn: parent; name: root.row.icon; size: 34; tint: "gold" }
    }
    GameLabel { x: 96; y: 10; width: date.x - x - 16; height: 36; text: actionButton.caption; bold: true }
    GameLabel {
        x: 96
        y: 46
        width: date.x - x - 16
        height: 30
        model: root.row.playerName
        kind: "small"
        tone: "muted"
    }
    GameLabel {
        id: date

        x: deleteButton.x - width - 20
        y: 12
        width: 220
        height: 32
        model: root.row.date
        kind: "small"
        tone: "muted"
        horizontalAlignment: Text.AlignRight
    }
    GameLabel {
        x: date.x
        y: 46
        width: date.width
        height: 30
        text: Words.get("MENU", "INBOX.VIEW_MORE")
        kind: "small"
        tone: "gold"
        horizontalAlignment: Text.AlignRight
    }
    IconButton {
        id: deleteButton

        objectName: "OnDeleteClick"
        x: root.width - width - 14
        y: 13
        size: 60
        icon: "delete"
        onClicked: root.row.OnDeleteClick()
    }
}
