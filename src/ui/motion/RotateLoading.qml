import QtQuick

// The spinner. It turns counter-clockwise, and only while it is seen.
Art {
    id: root

    property real size: 72
    property real rotateSpeed: 200 // degrees a second

    width: size
    height: size
    source: "qrc:/assets/ui/spinner.svg"

    NumberAnimation on rotation {
        running: root.visible && root.rotateSpeed > 0
        from: 0
        to: -360
        duration: 360000 / Math.max(1, root.rotateSpeed)
        loops: Animation.Infinite
    }
}
