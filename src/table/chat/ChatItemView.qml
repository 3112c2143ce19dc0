import QtQuick
import Velmora.Ui

// A chat bubble in a row of its own: the player's on the right, everybody else's on the left.
Item {
    id: root

    required property var row

    implicitHeight: bubble.height + (row.failed ? 28 : 0)

    TextMetrics {
        id: oneLine
        font: words.font
        text: root.row.text
    }
    GameLabel {
        anchors { right: bubble.right; rightMargin: 6; top: bubble.bottom }
        visible: root.row.failed
        kind: "small"
        tone: "bad"
        text: Words.get("CHAT", "NOT_SENT")
    }
    Plate {
        id: bubble
        x: root.row.isSent ? root.width - width : 0
        width: content.width + 34
        height: content.height + 16
        opacity: root.row.failed ? 0.6 : 1
        radius: 14
        color: root.row.isSent ? "#5C3F17" : Theme.panelLight

        Plate {
            x: root.row.isSent ? parent.width - width - 7 : 7
            y: 10
            width: 4
            height: parent.height - 20
            radius: 2
            color: root.row.isSent ? Theme.gold : Theme.muted
        }
        Column {
            id: content
            x: root.row.isSent ? 14 : 20
            y: 8
            width: Math.max(words.width, root.row.emoji ? picture.width : 0)

            GameLabel {
                id: words
                visible: text !== ""
                width: Math.min(Math.ceil(oneLine.advanceWidth) + 2, root.width - 74)
                size: 22
                wrap: true
                fontSizeMode: Text.FixedSize
                text: root.row.text
            }
            Pictogram {
                id: picture
                x: (content.width - width) / 2
                visible: text !== ""
                size: 72
                text: root.row.emoji
            }
        }
    }
}
