import QtQuick
import Velmora.Ui

// One request for chips. The player's own has no button.
RowCard {
    id: root

    required property var row

    height: 82
    highlighted: !donate.visible

    GameLabel {
        x: 16
        y: 8
        width: (donate.visible ? donate.x : root.width) - 24
        height: 30
        kind: "small"
        model: root.row.donationInfo
    }
    ChipAmount {
        x: 16
        y: 42
        model: root.row.donationAmount
    }
    GameButton {
        id: donate
        objectName: "donateBtn"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 132
        height: 60
        size: 22
        kind: "green"
        model: root.row.donateBtn
        text: Words.get("CHAT", "CLUB.DONATION.DONATE")
        onClicked: root.row.OnDonateClick()
    }
}
