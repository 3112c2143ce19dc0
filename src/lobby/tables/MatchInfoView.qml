import QtQuick
import Velmora.Ui

// One table of the list.
RowCard {
    id: root

    required property var row
    required property var columns

    function widthOf(column) {
        return columns[column + 1] - columns[column] - 10
    }

    implicitHeight: 80
    color: row.rowColor.visible ? Qt.darker(Theme.panelLight, 1.2) : Theme.panelLight

    GameLabel {
        x: root.columns[0]
        width: root.widthOf(0)
        height: root.height
        bold: true
        text: Words.phrase(root.row.tableId.text)
    }
    ChipAmount {
        anchors.verticalCenter: parent.verticalCenter
        x: root.columns[1]
        maxWidth: root.widthOf(1)
        model: root.row.bootAmount
    }
    GameLabel {
        x: root.columns[2]
        width: root.widthOf(2)
        height: root.height
        model: root.row.buyInAmount
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        x: root.columns[3]
        name: "user"
        size: 26
        opacity: 0.7
    }
    GameLabel {
        x: root.columns[3] + 32
        width: root.widthOf(3) - 32
        height: root.height
        model: root.row.playersCount
    }
    GameButton {
        id: join
        objectName: "joinBtn"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 146
        height: 62
        model: root.row.joinBtn
        kind: "green"
        size: 24
        text: Words.get("MENU", "TABLES.JOIN")
        onClicked: root.row.OnJoinClick()
    }
    GameButton {
        objectName: "createBtn"
        anchors.fill: join
        model: root.row.createBtn
        size: 24
        text: Words.get("MENU", "TABLES.CREATE")
        onClicked: root.row.OnCreateClick()
    }
}
