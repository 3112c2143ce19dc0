pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Table
import Velmora.Ui

// The chat panel with the club's page in it: the messages, or the requests for chips.
Item {
    id: root

    // The ChatView.
    required property var view
    required property var controller

    readonly property var donations: controller.donationController.clubDonationView

    anchors.fill: parent

    ChatView {
        view: root.view
        clubPage: Item {
            id: page

            property bool showsDonations: false

            Connections {
                target: root.controller

                function onMessageSent() {
                    page.showsDonations = false
                }
            }
            Tabs {
                id: tabs
                width: page.width - 6
                height: 56

                TabButton {
                    objectName: "clubMessagesTab"
                    height: 48
                    icon: "chat"
                    text: Words.get("CHAT", "CLUB.MESSAGES")
                    selected: !page.showsDonations
                    onClicked: page.showsDonations = false
                }
                TabButton {
                    objectName: "clubDonationsTab"
                    height: 48
                    icon: "gift"
                    text: Words.get("CHAT", "CLUB.DONATIONS")
                    badge: selected ? "" : root.donations.donationItemsObjectList.count || ""
                    selected: page.showsDonations
                    onClicked: page.showsDonations = true
                }
            }
            ChatHistory {
                id: messages
                anchors { fill: parent; topMargin: tabs.height + 10 }
                visible: !page.showsDonations
                model: root.controller.chatMessagesList
            }
            Lazy {
                anchors.fill: messages
                visible: page.showsDonations

                ClubDonationView { view: root.donations }
            }
        }
    }
    Lazy {
        anchors.fill: parent
        visible: root.donations.errorPopup.visible

        ClubNotice {
            model: root.donations.errorPopup
            icon: "chip"
            titleModel: root.donations.popupTitle
            textModel: root.donations.popupDesc
        }
    }
}
