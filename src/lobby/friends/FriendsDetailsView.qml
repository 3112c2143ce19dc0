import QtQuick
import Velmora.Ui

RowCard {
    id: root

    required property var row

    highlighted: rowButton.pressed

    Tappable {
        id: rowButton

        objectName: "OnRowClick"
        anchors.fill: parent
        caption: root.row.friendName.text
        onClicked: root.row.OnRowClick()
    }
    GameLabel {
        x: 8
        width: 44
        height: root.height
        model: root.row.serialNo
        bold: true
        centered: true
        tone: "muted"
    }
    Avatar {
        x: 56
        y: 6
        size: 76
        model: root.row.profilePic

        Plate {
            x: 54
            y: 54
            width: 22
            height: 22
            visible: root.row.isOnline
            radius: 11
            color: Theme.good
            borderWidth: 3
            borderColor: Theme.panelLight
        }
    }
    Column {
        x: 148
        anchors.verticalCenter: parent.verticalCenter

        GameLabel {
            width: root.width - (root.row.isRequest ? 560 : 380)
            model: root.row.friendName
            size: 26
            bold: true
        }
        ChipAmount { model: root.row.coinsText; size: 22 }
    }
    Row {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        visible: root.row.isRequest
        spacing: 16

        GameButton {
            objectName: "rejectRequestBtn"
            width: 180
            height: 62
            size: 24
            kind: "plain"
            text: Words.get("MENU", "FRIENDS.REJECT")
            onClicked: root.row.OnRequestRejectClick()
        }
        GameButton {
            objectName: "acceptRequestBtn"
            width: 180
            height: 62
            size: 24
            kind: "green"
            text: Words.get("MENU", "FRIENDS.ACCEPT")
            onClicked: root.row.OnRequestAcceptClick()
        }
    }
    // The status is a button while there is something to do, and a plain word otherwise.
    Item {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 190
        height: 62
        visible: !root.row.isRequest

        GameButton {
            objectName: "inviteButton"
            anchors.fill: parent
            model: root.row.inviteButton
            visible: interactable
            size: 24
            kind: "green"
            onClicked: root.row.OnStatusClick()
        }
        GameLabel {
            anchors.fill: parent
            model: root.row.inviteButton
            visible: !root.row.inviteButton.interactable
            bold: true
            centered: true

            // A second tap on "Invite" must not fall through to the profile.
            Blocker {}
        }
    }
}
