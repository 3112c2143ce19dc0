import QtQuick
import Velmora.Ui

// One of the Menu's large pictures of a game.
Tappable {
    id: root

    required property var game
    property alias count: liveCount.model

    caption: Games.nameOf(game)
    implicitWidth: 282
    implicitHeight: 314

    FeltCard {
        anchors.fill: parent
        felt: root.game.felt
        scale: root.pressed ? 0.97 : 1

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 210
            height: 210
            source: root.game.art
        }
        GameLabel {
            x: 18
            y: 206
            width: parent.width - 2 * x
            height: 52
            kind: "title"
            centered: true
            color: Theme.goldLight
            text: root.caption
        }
        LiveCount {
            id: liveCount
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 17 }
        }
    }
}
