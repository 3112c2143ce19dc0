import QtQuick
import Velmora.Ui

// A row that begins with a PersonView's number, portrait and name. A tap beside its buttons is `clicked`.
RowCard {
    id: root

    required property var row
    // The Label under the name.
    property var subtitle: null
    property real nameWidth: 290
    // Only the portrait and the name take the tap, not the whole row.
    property bool onlyPersonTaps: false

    signal clicked

    height: 104
    highlighted: row.isMe

    Tappable {
        objectName: "OnUserNameClick"
        width: root.onlyPersonTaps ? name.x + name.width : root.width
        height: root.height
        caption: name.text
        onClicked: root.clicked()
    }
    GameLabel {
        id: number
        x: 8
        width: text ? 44 : 0
        height: root.height
        kind: "amount"
        centered: true
        model: root.row.serialNo
    }
    Avatar {
        id: portrait
        anchors.verticalCenter: parent.verticalCenter
        x: number.width + 12
        size: root.height - 14
        model: root.row.profilePic
        vip: root.row.isVip
    }
    GameLabel {
        id: name
        x: portrait.x + portrait.width + 14
        y: (root.height - height) / 2 - (root.subtitle ? 16 : 0)
        width: root.nameWidth
        height: 38
        size: 26
        bold: true
        model: root.row.memberName
    }
    GameLabel {
        anchors { left: name.left; right: name.right; top: name.bottom }
        size: 22
        model: root.subtitle
    }
}
