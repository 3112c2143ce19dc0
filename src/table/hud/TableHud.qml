import QtQuick
import Velmora.Ui

// The buttons in the scene's upper corners.
Item {
    id: root

    required property var view
    required property var otherTableView

    anchors.fill: parent

    Row {
        x: 16
        y: 12
        spacing: 12

        IconButton {
            objectName: "OnOptionsBtnClick"
            size: 58
            icon: "menu"
            onClicked: root.view.OnOptionsBtnClick()
        }
        IconButton {
            objectName: "OnTableInfoClick"
            size: 58
            icon: "info"
            onClicked: root.view.OnTableInfoClick()
        }
        TablePlaque {
            title: root.view.gameModeText.text
            tableId: root.view.tableIdText.text
            networkStrength: root.view.networkStrength
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: 16 }
        y: 12
        spacing: 12

        OtherTableView { view: root.otherTableView }
        MusicButton { view: root.view.music }
    }
}
