import QtQuick
import Velmora.Ui

// One member of the club.
PersonCard {
    id: root

    subtitle: row.memberDesignation
    onlyPersonTaps: true
    onClicked: row.OnUserNameClick()

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 410

        ClubFact { width: 90; key: "CLUB.LEVEL"; model: root.row.memberLevel }
        ClubFact { width: 130; key: "CLUB.DONATED"; model: root.row.coinsDonated }
        ClubFact { width: 130; key: "CLUB.RECEIVED"; model: root.row.coinsReceived }
    }
    Row {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }

        Action {
            objectName: "promoteBtn"
            model: root.row.promoteBtn
            kind: "green"
            icon: "arrow_up"
            text: Words.get("MENU", "CLUB.PROMOTE")
            onClicked: root.row.OnPromoteClick()
        }
        Action {
            objectName: "demoteBtn"
            model: root.row.demoteBtn
            kind: "blue"
            icon: "arrow_down"
            text: Words.get("MENU", "CLUB.DEMOTE")
            onClicked: root.row.OnDeomoteClick()
        }
        Action {
            objectName: "kickBtn"
            model: root.row.kickBtn
            kind: "red"
            icon: "exit"
            text: Words.get("MENU", "CLUB.KICK")
            onClicked: root.row.OnKickMemberClick()
        }
    }

    component Action: IconButton {
        width: 98
        size: 56
        captionWidth: width - 4
    }
}
