import QtQuick
import Velmora.Ui
import Velmora.Startup

// Which table this is, and how good the line to it.
Column {
    id: root

    property string title: ""
    property string tableId: ""
    required property var networkStrength

    GameLabel {
        maxWidth: 240
        height: 32
        kind: "title"
        size: 26
        text: root.title
    }
    Row {
        spacing: 14
        visible: root.tableId !== ""

        GameLabel {
            anchors.verticalCenter: parent.verticalCenter
            maxWidth: 130
            kind: "small"
            tone: "muted"
            text: "#" + root.tableId
        }
        NetworkStrengthView { view: root.networkStrength }
    }
}
