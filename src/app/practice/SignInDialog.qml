import QtQuick
import Velmora.Ui

GamePopup {
    id: root

    required property var view

    model: view.panel
    title: Words.get("PRACTICE", "signInTitle")
    panelWidth: 720
    panelHeight: 420
    closeName: "practiceCloseBtn"
    onCloseClicked: view.OnCancelClick()

    Item {
        GameLabel {
            width: parent.width
            height: 120
            text: Words.get("PRACTICE", "signInText")
            wrap: true
            centered: true
        }
        NameField {
            objectName: "practiceNameInput"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 146
            width: 512
            model: root.view.practiceNameInput
            placeholder: Words.get("PRACTICE", "yourName")
            autoFocus: true
            onAccepted: root.view.OnSignInClick()
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 32

            GameButton {
                objectName: "practiceCancelBtn"
                width: 240
                kind: "plain"
                text: Words.get("PRACTICE", "cancel")
                onClicked: root.view.OnCancelClick()
            }
            GameButton {
                objectName: "practiceSignInBtn"
                width: 240
                kind: "blue"
                text: Words.get("PRACTICE", "signIn")
                onClicked: root.view.OnSignInClick()
            }
        }
    }
}
