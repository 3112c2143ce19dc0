import QtQuick
import Velmora.Ui

// The requests for chips, over the button that adds the player's own.
Item {
    id: root

    required property var view

    RowList {
        anchors { fill: parent; bottomMargin: request.height + 8 }
        spacing: 8
        followEnd: true
        model: root.view.donationItemsObjectList
        emptyIcon: "gift"
        emptyText: Words.get("CHAT", "CLUB.DONATION.EMPTY")
        delegate: DonationItemView {}

        Component.onCompleted: positionViewAtEnd()
    }
    GameButton {
        id: request
        objectName: "requestBtn"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 320
        height: 60
        size: 24
        icon: "chip"
        model: root.view.requestBtn
        onClicked: root.view.RequestDonationClick()
    }
}
