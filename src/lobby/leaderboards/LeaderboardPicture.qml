import QtQuick
import Velmora.Ui

// The portrait of a board's player, or the crest of its club.
Item {
    id: root

    required property var row
    property real size: 64

    width: size
    height: size

    Avatar {
        visible: !root.row.isClub
        size: root.size
        source: root.row.isClub ? "" : root.row.profilePic.source
    }
    Art {
        anchors.fill: parent
        source: root.row.isClub ? root.row.profilePic.source : ""
    }
}
