pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The friends who can be invited to the club.
GamePopup {
    id: root

    required property var view

    model: view.panel
    title: Words.get("MENU", "CLUB.INVITE_FRIENDS")
    panelWidth: 820
    panelHeight: 580
    onCloseClicked: view.OnCloseBtnClick()

    ReceiverPicker {
        view: root.view.friends
        ofFriends: true
        emptyText: Words.get("MENU", "CLUB.NO_FRIENDS")
        sendName: "OnSendInviteClick"
        sendText: Words.get("MENU", "CLUB.INVITE")
        onSendClicked: root.view.OnSendInviteClick()
    }
}
