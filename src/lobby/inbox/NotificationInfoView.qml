pragma ComponentBehavior: Bound

import QtQuick
import Velmora.Ui

GamePopup {
    id: root

    required property var view

    model: view.panel
    title: Words.phrase(view.infoTitle.text)
    panelWidth: 780
    panelHeight: view.infoActionButton1.visible ? 430 : 360
    closeName: "OnCloseClick"
    onCloseClicked: view.OnCloseClick()

    Item {
        GameLabel { x: 8; width: parent.width - 16; height: 40; model: root.view.senderName; bold: true; tone: "gold" }
        PanelBox {
            anchors { fill: parent; topMargin: 50; bottomMargin: root.view.infoActionButton1.visible ? 86 : 0 }
            sunken: true

            Flickable {
                id: page

                anchors { fill: parent; margins: 18; rightMargin: 8 }
                contentHeight: message.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                GameLabel { id: message; width: page.width - 18; model: root.view.infoMessage; size: 26; wrap: true }
                ScrollIndicator { flickable: page }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 32

            GameButton {
                objectName: "infoActionButton2"
                model: root.view.infoActionButton2
                width: 240
                kind: "plain"
                text: Words.get("MENU", "INBOX.DECLINE")
                onClicked: root.view.AcceptClubInvite(false)
            }
            GameButton {
                objectName: "infoActionButton1"
                model: root.view.infoActionButton1
                width: 240
                kind: "green"
                text: Words.get("MENU", "INBOX.ACCEPT")
                onClicked: root.view.AcceptClubInvite(true)
            }
        }
    }
}
