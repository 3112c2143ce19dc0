pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// People to tick, over "select all" and the button that sends.
Item {
    id: root

    required property var view
    property alias emptyText: people.emptyText
    property alias sendName: send.objectName
    property alias sendModel: send.model
    property alias sendText: send.text
    // Friends' rows show their chips and open their profile; members' rows only tick.
    property bool ofFriends: false

    signal sendClicked

    RowList {
        id: people
        anchors { fill: parent; bottomMargin: send.height + Theme.gap }
        model: root.view.rows
        emptyIcon: "friends"
        delegate: PersonCard {
            id: card

            height: 88
            nameWidth: root.ofFriends ? 330 : 480
            highlighted: row.toggleButton.isOn
            onClicked: root.ofFriends ? row.OnUserNameClick() : row.toggleButton.Flip()

            ChipAmount {
                anchors { right: tick.left; rightMargin: 32; verticalCenter: parent.verticalCenter }
                visible: root.ofFriends
                model: card.row.coinsText
            }
            CheckBox {
                id: tick
                objectName: "toggleButton"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                model: card.row.toggleButton
            }
        }
    }
    CheckBox {
        objectName: "selectAll"
        anchors.verticalCenter: send.verticalCenter
        x: 28
        width: 260
        visible: people.count > 0
        model: root.view.selectAll
        text: Words.get("MENU", "CLUB.SELECT_ALL")
    }
    GameButton {
        id: send
        anchors { right: parent.right; rightMargin: 14; bottom: parent.bottom }
        width: 280
        kind: "green"
        icon: "send"
        onClicked: root.sendClicked()
    }
}
