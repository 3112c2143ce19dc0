pragma ComponentBehavior: Bound

import QtQuick
import Velmora.Ui

GamePopup {
    id: root

    required property var view

    function word(key) { return Words.get("MENU", "FRIENDS." + key) }

    model: view.friendViewPanel
    title: word("TITLE")
    panelWidth: 940
    panelHeight: 610
    closeName: "OnFriendsListCloseBtnClick"
    onCloseClicked: view.OnFriendsListCloseBtnClick()

    Item {
        Tabs {
            width: parent.width - inviteFriends.width - 34

            TabButton {
                objectName: "friendsTab"
                model: root.view.friendsTab
                icon: "friends"
                text: root.word("TITLE")
                onClicked: root.view.OnFriendsTabClick()
            }
            TabButton {
                objectName: "requestTab"
                model: root.view.requestTab
                icon: "add_friend"
                text: root.word("REQUESTS")
                badge: root.view.noRequestsPanel.visible || selected ? "" : "!"
                onClicked: root.view.OnRequestsTabClick()
            }
        }
        GameButton {
            id: inviteFriends

            objectName: "InviteFriendsBtnClick"
            anchors { right: parent.right; rightMargin: 14 }
            width: 270
            height: 64
            size: 22
            kind: "blue"
            icon: "share"
            text: root.word("INVITE_FRIENDS")
            onClicked: root.view.InviteFriendsBtnClick()
        }
        RowList {
            id: list

            readonly property bool showsRequests: root.view.requestTab.selected

            anchors { fill: parent; topMargin: 82 }
            visible: root.view.friendsListPanel.visible
            model: showsRequests ? root.view.requestRows : root.view.friendRows
            delegate: FriendsDetailsView {}
        }
        EmptyState {
            anchors.centerIn: list
            width: 600
            model: list.showsRequests ? root.view.noRequestsPanel : root.view.noFriendsPanel
            icon: list.showsRequests ? "add_friend" : "friends"
            text: root.word(list.showsRequests ? "NO_REQUESTS" : "NO_FRIENDS")
        }
    }
}
