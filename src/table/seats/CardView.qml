pragma ComponentBehavior: Bound
import QtQuick

// A hand, fanned about the middle of this item.
Item {
    id: root

    required property var view
    property real cardWidth: 58
    // From one card to the next, in pixels and in degrees.
    property real step: 34
    property real spread: 6
    property int shownCount: view.userCards.count
    property bool dimmed: false

    Behavior on step { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    Repeater {
        model: root.view.userCards

        SlotCard {
            required property var row
            required property int index
            readonly property real offset: index - (root.view.userCards.count - 1) / 2

            x: (root.width - width) / 2 + offset * root.step
            y: (root.height - height) / 2 + Math.abs(offset) * root.spread * 0.7
            width: root.cardWidth
            rotation: offset * root.spread
            visible: index < root.shownCount
            model: row
            dimmed: root.dimmed || (row?.dimmed ?? false)
        }
    }
}
