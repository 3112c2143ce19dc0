pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The rows of the table list under their headings.
PanelBox {
    id: root

    required property var view
    property bool showsBlinds: false

    // Where each column of a row begins, and where the last one ends.
    readonly property var columns: [20, 184, 414, 606, 700]

    radius: 24

    Repeater {
        model: ["TABLE_ID", root.showsBlinds ? "BLINDS" : "BOOT", "BUY_IN", "PLAYERS"]

        GameLabel {
            required property int index
            required property string modelData

            x: rows.x + root.columns[index]
            y: 10
            width: root.columns[index + 1] - root.columns[index] - 10
            height: 60
            kind: "small"
            bold: true
            tone: "muted"
            text: Words.get("MENU", "TABLES." + modelData)
        }
    }
    IconButton {
        objectName: "RefreshTablesBtnClick"
        x: rows.x + rows.rowWidth - 110
        y: 11
        size: 54
        icon: "refresh"
        onClicked: root.view.RefreshTablesBtnClick()
    }
    RowList {
        id: rows
        anchors { fill: parent; topMargin: 78; leftMargin: 18; rightMargin: 6; bottomMargin: 14 }
        spacing: 8
        model: root.view.availableMatchesObjectList
        emptyIcon: "search"
        emptyText: root.view.noTablesNotice.visible ? Words.get("MENU", "TABLES.NONE") : ""
        delegate: MatchInfoView { columns: root.columns }
    }
}
