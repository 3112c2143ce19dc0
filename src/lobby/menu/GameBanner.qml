import QtQuick
import Velmora.Ui

// The wide form of a game's tile, for the games that not everybody may enter.
Tappable {
    id: root

    required property var game
    property alias count: liveCount.model

    caption: Games.nameOf(game)
    implicitWidth: 588
    implicitHeight: 112

    FeltCard {
        anchors.fill: parent
        felt: root.game.felt
        scale: root.pressed ? 0.98 : 1

        Art {
            anchors.verticalCenter: parent.verticalCenter
            x: 18
            width: 108
            height: 108
            source: root.game.art
        }
        GameLabel {
            x: 136
            y: 13
            width: liveCount.x - x - 8
            height: 48
            kind: "title"
            size: 32
            color: Theme.goldLight
            text: root.caption
        }
        GameLabel {
            x: 136
            y: 62
            width: parent.width - x - 24
            height: 32
            kind: "small"
            text: Games.blurbOf(root.game)
        }
        LiveCount {
            id: liveCount
            x: parent.width - width - 18
            y: 19
        }
    }
}
