import QtQuick

// A thin bar on a Flickable's right edge that shows which part is in view.
Rectangle {
    id: root

    required property Flickable flickable
    readonly property real shown: flickable.visibleArea.heightRatio

    parent: flickable
    x: flickable.width - width
    width: 6
    height: flickable.height
    visible: shown > 0 && shown < 0.999
    radius: 3
    color: Theme.well

    Rectangle {
        y: (root.height - height) * Math.max(0, Math.min(1, root.flickable.visibleArea.yPosition / (1 - root.shown) || 0))
        width: root.width
        height: Math.max(32, root.height * root.shown)
        radius: 3
        color: Theme.goldDark
    }
}
