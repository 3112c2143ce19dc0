import QtQuick
import Velmora.Ui
import Velmora.Table

// The buttons in the battle scene's upper corners.
Item {
    id: root

    required property var view

    anchors.fill: parent

    Row {
        x: 16
        y: 12
        spacing: 12

        IconButton {
            objectName: "OnExitClick"
            size: 58
            icon: "exit"
            onClicked: root.view.OnExitClick()
        }
        IconButton {
            objectName: "OnTableInfoClick"
            size: 58
            icon: "info"
            onClicked: root.view.OnTableInfoClick()
        }
        TablePlaque {
            title: Words.get("BATTLE", "TITLE")
            tableId: root.view.tableIdText.text
            networkStrength: root.view.networkStrength
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: 16 }
        y: 12
        spacing: 12

        IconButton {
            objectName: "OnHowToPlayClick"
            size: 58
            icon: "help"
            onClicked: root.view.OnHowToPlayClick()
        }
        MusicButton { view: root.view.music }
    }
}
