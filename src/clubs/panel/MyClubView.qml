pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The player's club: its crest and words on the left, its figures on the right, the actions below.
Item {
    id: root

    required property var view

    PanelBox {
        id: banner
        width: 450
        height: actions.y - Theme.gap
        sunken: true

        CrestHalo {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 176
            model: root.view.clubAvatar
        }
        GameLabel {
            x: 20
            y: 196
            width: parent.width - 40
            height: 52
            kind: "title"
            centered: true
            model: root.view.clubName
        }
        GameLabel {
            anchors { fill: parent; margins: 20; topMargin: 250; bottomMargin: 12 }
            size: 22
            tone: "muted"
            wrap: true
            centered: true
            verticalAlignment: Text.AlignTop
            model: root.view.clubDescription
        }
    }
    Grid {
        id: facts
        anchors { fill: banner; leftMargin: banner.width + Theme.gap; rightMargin: banner.width - root.width }
        columns: 2
        spacing: 12

        Repeater {
            model: [
                { icon: "friends", key: "CLUB.MEMBERS", label: root.view.clubMembersCount },
                // An open club's type is told in the good tone, and its padlock stands open.
                { icon: root.view.clubType.tone === "good" ? "lock_open" : "lock", key: "CLUB.TYPE", label: root.view.clubType },
                { icon: "globe", key: "CLUB.COUNTRY", label: root.view.clubCountry },
                { icon: "star", key: "CLUB.MIN_LEVEL", label: root.view.minimumLevel },
                { icon: "trophy", key: "CLUB.BATTLE_RANK", label: root.view.battleRank },
                { icon: "chip", key: "CLUB.BATTLE_CHIPS", label: root.view.battleChips }
            ]

            RowCard {
                id: tile

                required property var modelData

                width: (facts.width - facts.spacing) / 2
                height: (facts.height - 2 * facts.spacing) / 3

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 24
                    size: 52
                    tint: "gold"
                    name: tile.modelData.icon
                }
                ClubFact {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 88
                    width: tile.width - 104
                    size: 32
                    key: tile.modelData.key
                    model: tile.modelData.label
                }
            }
        }
    }
    Row {
        id: actions
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 68
        spacing: 24

        GameButton {
            objectName: "inviteFriends"
            width: 290
            model: root.view.inviteFriends
            kind: "green"
            icon: "add_friend"
            text: Words.get("MENU", "CLUB.INVITE_FRIENDS")
            onClicked: root.view.OnInviteFriendsClick()
        }
        GameButton {
            objectName: "editClub"
            width: 290
            model: root.view.editClub
            icon: "edit"
            text: Words.get("MENU", "CLUB.EDIT_CLUB")
            onClicked: root.view.OnEditClubClick()
        }
        GameButton {
            objectName: "leaveClub"
            width: 290
            model: root.view.leaveClub
            kind: "red"
            icon: "exit"
            text: Words.get("MENU", "CLUB.LEAVE_CLUB")
            onClicked: root.view.OnLeaveClubClick()
        }
        GameButton {
            objectName: "deleteClub"
            width: 290
            model: root.view.deleteClub
            kind: "red"
            icon: "delete"
            text: Words.get("MENU", "CLUB.DELETE_CLUB")
            onClicked: root.view.OnDeleteClubClick()
        }
    }
}
