pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The club panel with its tabs, and over it the popups of its pages.
Item {
    id: root

    required property var view

    anchors.fill: parent

    GamePopup {
        model: root.view.clubPanel
        title: Words.get("MENU", "CLUB.TITLE")
        panelWidth: 1160
        panelHeight: 640
        closeName: "closeClubBtn"
        onCloseClicked: root.view.OnCloseClick()

        Item {
            Tabs {
                id: tabs
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.view.membersRequestTab.visible ? 1000 : root.view.membersListTab.visible ? 810 : 600

                TabButton {
                    objectName: "clubsListTab"
                    model: root.view.clubsListTab
                    icon: "search"
                    text: Words.get("MENU", "CLUB.CLUB_LIST")
                    onClicked: root.view.OnClubListTabClick()
                }
                TabButton {
                    objectName: "createClubTab"
                    model: root.view.createClubTab
                    icon: root.view.membersListTab.visible ? "club" : "plus"
                    text: Words.get("MENU", "CLUB.CREATE_CLUB")
                    onClicked: root.view.OnCreateClubTabClick()
                }
                TabButton {
                    objectName: "membersListTab"
                    model: root.view.membersListTab
                    icon: "friends"
                    text: Words.get("MENU", "CLUB.MEMBERS")
                    onClicked: root.view.OnMembersTabClick()
                }
                TabButton {
                    objectName: "membersRequestTab"
                    model: root.view.membersRequestTab
                    icon: "add_friend"
                    text: Words.get("MENU", "CLUB.REQUESTS")
                    badgeModel: root.view.requestNotificationIcon
                    onClicked: root.view.OnMemberRequestTabClick()
                }
            }
            Item {
                anchors { fill: parent; topMargin: tabs.height + Theme.gap }

                Page {
                    visible: root.view.clubListView.panel.visible
                    ClubListView { view: root.view.clubListView; onCreateClicked: root.view.OnCreateClubTabClick() }
                }
                Page {
                    visible: root.view.createClubView.panel.visible
                    CreateClubView { view: root.view.createClubView }
                }
                Page {
                    visible: root.view.myClubView.panel.visible
                    MyClubView { view: root.view.myClubView }
                }
                Page {
                    visible: root.view.membersListView.membersListPanel.visible
                    RowList { model: root.view.membersListView.members; delegate: MemberDetailsView {} }
                }
                Page {
                    visible: root.view.membersListView.membersRequestListPanel.visible
                    RowList {
                        model: root.view.membersListView.requests
                        emptyIcon: "add_friend"
                        emptyText: root.view.membersListView.noRequestPanel.visible ? Words.get("MENU", "CLUB.NO_REQUESTS") : ""
                        delegate: MemberRequestView {}
                    }
                }
            }
        }
    }
    Page {
        visible: root.view.clubPanel.visible
        ClubPopups { view: root.view }
    }

    component Page: Lazy {
        anchors.fill: parent
    }
}
