import QtQuick
import Velmora.Ui

// The Menu's row of icons.
Band {
    id: root

    required property var view

    component DockButton: IconButton {
        property string key

        width: 164
        captionWidth: width - 8
        size: 68
        text: Words.get("MENU", "DOCK." + key)
    }

    atTop: false
    height: 118

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 13

        DockButton {
            objectName: "leaderboardBtn"; key: "LEADERBOARD"; icon: "trophy"
            onClicked: root.view.OnLeaderboardClick()
        }
        DockButton {
            objectName: "friendsBtn"; key: "FRIENDS"; icon: "friends"
            badgeModel: root.view.friendReqNotificationIcon
            onClicked: root.view.OnFriendsClick()
        }
        DockButton {
            objectName: "inboxBtn"; key: "INBOX"; icon: "inbox"
            onClicked: root.view.OnPlayerInboxClick()
        }
        DockButton {
            objectName: "clubBtn"; key: "CLUB"; icon: "club"
            onClicked: root.view.OnClubClick()
        }
        DockButton {
            objectName: "chatBtn"; key: "CHAT"; icon: "chat"
            model: root.view.chatBtn
            badgeModel: root.view.chatNotificationIcon
            onClicked: root.view.OnChatClick()
        }
        DockButton {
            objectName: "RateUs"; key: "RATE"; icon: "star"
            onClicked: root.view.RateUs()
        }
        DockButton {
            objectName: "LikeUsFb"; key: "LIKE"; icon: "like"
            onClicked: root.view.LikeUsFb()
        }
    }
}
