pragma ComponentBehavior: Bound

import QtQuick
import Velmora.Ui

GamePopup {
    id: root

    required property var view
    // The words over the columns of names, of clubs and of scores.
    readonly property var header: [["PLAYER", "CLUB", "CHIPS"], ["FRIEND", "CLUB", "CHIPS"],
                                   ["PLAYER", "CLUB", "WON"], ["CLUB", "MEMBERS", "WON"]][view.headerPanel.value]

    function word(key) { return Words.get("MENU", "LEADERBOARD." + key) }

    model: view.leaderboardPanel
    title: word("TITLE")
    panelWidth: 1190
    panelHeight: 624
    closeName: "CloseLeaderboardPanel"
    onCloseClicked: view.CloseLeaderboardPanel()

    Item {
        Tabs {
            width: parent.width

            TabButton {
                objectName: "globalFilterButton"
                model: root.view.globalFilterButton
                icon: "globe"
                text: root.word("GLOBAL")
                onClicked: root.view.SetFilterType("GLOBAL")
            }
            TabButton {
                objectName: "friendFilterButton"
                model: root.view.friendFilterButton
                icon: "friends"
                text: root.word("FRIENDS")
                onClicked: root.view.SetFilterType("FRIENDS")
            }
            TabButton {
                objectName: "playerBattleFilterButton"
                model: root.view.playerBattleFilterButton
                icon: "cards"
                text: root.word("PLAYER_BATTLE")
                onClicked: root.view.SetFilterType("PLAYER_BATTLE")
            }
            TabButton {
                objectName: "clubBattleFilterButton"
                model: root.view.clubBattleFilterButton
                icon: "club"
                text: root.word("CLUB_BATTLE")
                onClicked: root.view.SetFilterType("CLUB_BATTLE")
            }
        }
        Podium {
            id: podium

            y: 78
            width: 330
            height: parent.height - y
            rows: root.view.recordRowList
        }
        Item {
            anchors { left: podium.right; leftMargin: 20; right: parent.right; top: podium.top; bottom: parent.bottom }

            GameLabel { x: 4; width: 66; kind: "small"; tone: "gold"; centered: true; text: root.word("RANK") }
            GameLabel { x: 150; width: 236; kind: "small"; tone: "gold"; text: root.word(root.header[0]) }
            GameLabel { x: 400; width: 180; kind: "small"; tone: "gold"; text: root.word(root.header[1]) }
            GameLabel {
                anchors { right: parent.right; rightMargin: 32 }
                maxWidth: 160
                kind: "small"
                tone: "gold"
                text: root.word(root.header[2])
            }
            RowList {
                anchors { fill: parent; topMargin: 34 }
                spacing: 4
                model: root.view.recordRowList
                delegate: LeaderboardItemView {}
            }
            EmptyState { anchors.centerIn: parent; model: root.view.notice; icon: "trophy" }
            RotateLoading { anchors.centerIn: parent; visible: root.view.loaderObject.visible }
        }
    }
}
