import QtQuick
import Velmora.Ui

// One request to join the club.
PersonCard {
    id: root

    onClicked: row.OnUserNameClick()

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 456

        ClubFact { width: 90; key: "CLUB.LEVEL"; model: root.row.memberLevel }
        ClubFact { width: 140; key: "CLUB.HANDS_WON"; model: root.row.memberHandsWon }
    }
    Row {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 12

        GameButton {
            objectName: "RejectRequest"
            width: 174
            size: 24
            kind: "red"
            icon: "close"
            text: Words.get("MENU", "CLUB.REJECT")
            onClicked: root.row.RejectRequest()
        }
        GameButton {
            objectName: "AcceptRequest"
            width: 174
            size: 24
            kind: "green"
            icon: "check"
            text: Words.get("MENU", "CLUB.ACCEPT")
            onClicked: root.row.AcceptRequest()
        }
    }
}
