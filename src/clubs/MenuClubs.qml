import QtQuick

// The clubs' screens in the Menu.
Item {
    id: root

    required property var clubs

    anchors.fill: parent

    ClubChatView { view: root.clubs.chatView; controller: root.clubs.clubChatController }
    ClubView { view: root.clubs.clubView }
    SendMailView { view: root.clubs.sendMailView }
}
