pragma ComponentBehavior: Bound
import QtQuick

// Repeats a picture across its width and scrolls it endlessly to the left.
Item {
    id: root

    property url source
    property real spriteWidth: width
    property real scrollSpeed: 20 // design pixels a second
    property real phase

    NumberAnimation on phase {
        running: root.visible && root.scrollSpeed > 0 && root.spriteWidth > 0
        from: 0
        to: 1
        duration: 1000 * root.spriteWidth / Math.max(0.01, root.scrollSpeed)
        loops: Animation.Infinite
    }
    Row {
        x: -root.phase * root.spriteWidth

        Repeater {
            model: root.spriteWidth > 0 ? Math.ceil(root.width / root.spriteWidth) + 1 : 0

            Art {
                width: root.spriteWidth
                height: root.height
                fillMode: Image.Stretch
                source: root.source
            }
        }
    }
}
