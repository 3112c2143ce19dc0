import QtQuick
import Velmora.Ui

GamePopup {
    id: root

    required property var view

    model: view.panel
    title: Words.get("PRACTICE", "inviteTitle")
    panelHeight: 440
    closeName: "practiceCloseBtn"
    onCloseClicked: view.OnCancelClick()

    Item {
        PanelBox {
            width: parent.width
            height: 168
            sunken: true

            Art { x: 24; y: 24; width: 120; height: 120; source: "qrc:/assets/art/app_icon.svg" }
            GameLabel { x: 168; y: 20; width: parent.width - 192; height: 44; kind: "heading"; tone: "gold"; model: root.view.title }
            GameLabel { x: 168; y: 68; width: parent.width - 192; height: 80; wrap: true; model: root.view.message }
        }
        GameLabel {
            y: 180
            width: parent.width
            height: 84
            text: Words.get("PRACTICE", "inviteText")
            tone: "muted"
            wrap: true
            centered: true
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 32

            GameButton {
                objectName: "inviteCancelBtn"
                width: 240
                kind: "plain"
                text: Words.get("PRACTICE", "cancel")
                onClicked: root.view.OnCancelClick()
            }
            GameButton {
                objectName: "inviteCopyBtn"
                width: 240
                kind: "blue"
                icon: "copy"
                text: Words.get("PRACTICE", "copy")
                onClicked: root.view.OnCopyClick()
            }
        }
    }
}
