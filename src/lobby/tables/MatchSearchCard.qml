import QtQuick
import Velmora.Ui

// Beside the table list: the game in a picture and a few words, and the search for one table.
FeltCard {
    id: root

    required property var view
    required property var game
    // Whose picture and colour to show, where that is not the game's own.
    required property var look

    felt: look.felt

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 224
        height: 224
        source: root.look.art
    }
    GameLabel {
        x: 24
        y: 226
        width: root.width - 2 * x
        height: 150
        size: 22
        wrap: true
        centered: true
        text: Games.blurbOf(root.game)
    }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
        spacing: 14

        InputfieldFocused {
            objectName: "searchTableIdInputFiled"
            width: parent.width
            model: root.view.searchTableIdInputFiled
            placeholder: Words.get("MENU", "TABLES.TABLE_ID")
            autoFocus: true
            onAccepted: root.view.SearchGameTableByIdBtnClick()
        }
        GameButton {
            objectName: "SearchGameTableByIdBtnClick"
            width: parent.width
            kind: "plain"
            icon: "search"
            size: 24
            text: Words.get("MENU", "TABLES.SEARCH")
            onClicked: root.view.SearchGameTableByIdBtnClick()
        }
    }
}
