import QtQuick
import Velmora.Ui

// A speech bubble over this item's origin, or `below` it, with its tail pointing there. `minX` and `maxX` keep it on
// the screen.
Item {
    id: root

    required property var bubble
    property bool below: false
    property real minX: -Infinity
    property real maxX: Infinity

    NumberAnimation on scale { from: 0.4; to: 1; duration: Theme.motionMs; easing.type: Easing.OutBack }

    Rectangle {
        x: -8
        y: root.below ? 3 : -19
        width: 16
        height: 16
        rotation: 45
        antialiasing: true
        color: Theme.ivory
    }
    Plate {
        x: Math.max(root.minX, Math.min(-width / 2, root.maxX - width))
        y: root.below ? 9 : -height - 9
        width: Math.max(56, words.contentWidth + 24)
        height: words.contentHeight + 10
        color: Theme.ivory

        Text {
            id: words
            anchors.centerIn: parent
            width: 290
            text: root.bubble.text
            textFormat: Text.PlainText
            color: Theme.ink
            font.family: root.bubble.isEmoji ? Theme.emojiFont : Theme.bodyFont
            font.pixelSize: root.bubble.isEmoji ? 48 : Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
