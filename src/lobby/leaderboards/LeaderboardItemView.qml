import QtQuick
import Velmora.Ui

RowCard {
    id: root

    required property var row
    required property int index

    height: 72
    highlighted: row.isMine
    // Every second row has no card, which stripes the list.
    states: State {
        when: root.index % 2 === 1 && !root.highlighted
        PropertyChanges { root.color: "transparent"; root.borderWidth: 0 }
    }

    Tappable {
        objectName: "OnRowClick"
        anchors.fill: parent
        interactable: !root.row.isClub
        caption: root.row.player_name.text
        onClicked: root.row.OnRowClick()
    }
    Medal {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        place: root.index + 1
        text: root.row.serialNo.text
    }
    LeaderboardPicture { x: 74; y: 4; row: root.row }
    GameLabel { x: 150; width: 236; height: root.height; model: root.row.player_name; bold: true }
    GameLabel { x: 400; width: 180; height: root.height; model: root.row.club_name; size: 22; tone: "muted" }
    ChipAmount {
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        maxWidth: 160
        model: root.row.player_chips
    }
}
