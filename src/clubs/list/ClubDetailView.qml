import QtQuick
import Velmora.Ui

// One club of the list.
RowCard {
    id: root

    required property var row

    height: 140
    highlighted: !row.joinBtn.visible

    CrestHalo {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: 116
        model: root.row.clubAvatar
    }
    GameLabel {
        id: name
        x: 146
        y: 8
        height: 42
        maxWidth: 460
        kind: "title"
        size: 28
        model: root.row.clubName
    }
    GameLabel {
        anchors { left: name.right; leftMargin: 18; right: parent.right; rightMargin: 20; baseline: name.baseline }
        kind: "small"
        tone: "muted"
        fontSizeMode: Text.FixedSize
        maximumLineCount: 1
        model: root.row.clubDescription
    }
    Rectangle {
        x: name.x
        y: 56
        width: root.width - x - 20
        height: 1
        color: Theme.line
    }
    Row {
        x: name.x - 10
        y: 67
        spacing: 8

        ClubFact { width: 104; key: "CLUB.MEMBERS"; model: root.row.clubMembersCount }
        ClubFact { width: 82; key: "CLUB.TYPE"; model: root.row.clubType }
        ClubFact { width: 156; key: "CLUB.COUNTRY"; model: root.row.clubCountry }
        ClubFact { width: 112; key: "CLUB.MIN_LEVEL"; model: root.row.minimumLevel }
        ClubFact { width: 122; key: "CLUB.HANDS_WON"; model: root.row.handsWon }
        ClubFact { width: 118; key: "CLUB.BATTLE_RANK"; model: root.row.battleRank }
    }
    GameButton {
        id: join
        objectName: "joinBtn"
        x: root.width - width - 16
        y: 66
        width: 186
        height: 64
        size: 24
        kind: "green"
        model: root.row.joinBtn
        onClicked: root.row.OnJoinButtonClick()
    }
    GameLabel {
        anchors.fill: join
        visible: !join.visible
        kind: "amount"
        centered: true
        text: Words.get("MENU", "CLUB.MY_CLUB")
    }
}
