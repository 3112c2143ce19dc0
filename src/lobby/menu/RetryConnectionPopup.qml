pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// Stays until the player connects again or logs out.
GamePopup {
    id: root

    required property var view

    model: view.retryConnectionPopup
    title: Words.get("COMMON", "NO_CONNECTION.TITLE")
    closable: false
    panelWidth: 660
    panelHeight: 440

    Item {
        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            source: "qrc:/assets/art/disconnected.svg"
        }
        GameLabel {
            y: 200
            width: parent.width
            height: 56
            size: 26
            centered: true
            model: root.view.serverDisconnectReson
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 32

            GameButton {
                objectName: "ToLoginDirect"
                width: 250
                kind: "plain"
                text: Words.get("MENU", "SETTINGS.LOG_OUT")
                onClicked: root.view.ToLoginDirect()
            }
            GameButton {
                objectName: "RetryToConnect"
                width: 250
                kind: "green"
                text: Words.get("COMMON", "RETRY")
                onClicked: root.view.RetryToConnect()
            }
        }
    }
}
