import QtQuick
import Velmora.Ui

// The button at a table's edge that opens the chat, with the latest message beside it.
Stage {
    id: root

    required property var view
    property real buttonY: 552
    property bool showsLastMessage: true

    Plate {
        x: button.x + 32
        y: button.y + 12
        width: lastLine.width + 56
        height: 42
        visible: root.showsLastMessage && lastLine.text !== ""
        radius: height / 2
        color: Qt.alpha(Theme.well, 0.88)
        borderWidth: 1
        borderColor: Theme.line

        GameLabel {
            id: lastLine
            x: 42
            height: parent.height
            maxWidth: 146
            kind: "small"
            fontSizeMode: Text.FixedSize
            model: root.view.tableChat.lastMessageText
        }
    }
    IconButton {
        id: button
        objectName: "ShowChatPanel"
        x: 14
        y: root.buttonY
        icon: "chat"
        onClicked: root.view.ShowChatPanel(true)
    }
}
