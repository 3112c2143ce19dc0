import QtQuick

// A rounded rectangle whose corners stay smooth at any window size. The software renderer draws a Rectangle's corners
// once, unscaled, and never smooths a gradient's edge; so this one is laid out in screen pixels, and its gradient lies
// just inside a smooth edge of `color`.
Item {
    id: root

    property color color: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: Theme.radius
    // No alias: a Rectangle does not tell when its gradient changes.
    property Gradient gradient: null

    Rectangle {
        id: body
        width: Math.round(root.width * Theme.pixelRatio)
        height: Math.round(root.height * Theme.pixelRatio)
        scale: 1 / Theme.pixelRatio
        transformOrigin: Item.TopLeft
        radius: root.radius * Theme.pixelRatio
        color: root.color
        border.color: root.borderColor
        border.width: Math.ceil(root.borderWidth * Theme.pixelRatio - 0.25)

        Rectangle {
            anchors { fill: parent; margins: body.border.width + 1 }
            visible: !!root.gradient
            gradient: root.gradient
            radius: Math.max(0, body.radius - anchors.margins)
        }
    }
}
