import QtQuick

// A thin bar on a Flickable's right or bottom edge that shows which part is in view.
Rectangle {
    id: root

    required property Flickable flickable
    property bool horizontal: false
    readonly property real shown: horizontal ? flickable.visibleArea.widthRatio : flickable.visibleArea.heightRatio
    readonly property real position: horizontal ? flickable.visibleArea.xPosition : flickable.visibleArea.yPosition
    readonly property real progress: Math.max(0, Math.min(1, position / (1 - shown) || 0))

    parent: flickable
    x: flickable.width - width
    y: flickable.height - height
    width: horizontal ? flickable.width : 6
    height: horizontal ? 6 : flickable.height
    visible: shown > 0 && shown < 0.999
    radius: 3
    color: Theme.well

    Rectangle {
        x: (root.width - width) * root.progress
        y: (root.height - height) * root.progress
        width: root.horizontal ? Math.max(32, root.width * root.shown) : root.width
        height: root.horizontal ? root.height : Math.max(32, root.height * root.shown)
        radius: 3
        color: Theme.goldDark
    }
}
