import QtQuick
import Velmora.Ui

MessagePopup {
    required property var view

    model: view.panel
    title: Words.get("MENU", "FRIENDS.REMOVE_TITLE")
    textModel: view.descriptionText
    closable: true
    acceptName: "OnYesClick"
    acceptKind: "red"
    acceptText: Words.get("COMMON", "YES")
    rejectName: "OnNoClick"
    rejectText: Words.get("COMMON", "NO")
    onAccepted: view.OnYesClick()
    onRejected: view.OnNoClick()
    onCloseClicked: rejected()
}
