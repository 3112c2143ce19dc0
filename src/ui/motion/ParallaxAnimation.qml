import QtQuick

// Drifts leftwards from wherever it is put, and starts again at `parallaxStart` on reaching `parallaxEnd`.
Item {
    id: root

    property real speed: 1 // design pixels a second
    property real parallaxStart: parent ? parent.width : 0
    property real parallaxEnd: -width

    FrameAnimation {
        running: root.visible && root.speed !== 0
        onTriggered: {
            const next = root.x - root.speed * frameTime
            root.x = next <= root.parallaxEnd ? root.parallaxStart : next
        }
    }
}
