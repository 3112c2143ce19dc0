import QtQuick

// Holds its one child only while `active`. Unlike Qt 6.4's Loader it also takes a child from a file with
// `pragma ComponentBehavior: Bound`.
Item {
    id: root

    default property Component content
    property bool active: visible
    // Whether the child gets this item's size.
    property bool fill: true
    property Item item: null
    property bool completed: false

    function rebuild() {
        if (item) {
            item.visible = false
            item.destroy()
            item = null
        }
        if (completed && active && content) {
            const size = { width: Qt.binding(() => root.width), height: Qt.binding(() => root.height) }
            item = content.createObject(root, fill ? size : {})
        }
    }

    onActiveChanged: rebuild()
    onContentChanged: rebuild()
    Component.onCompleted: {
        completed = true
        rebuild()
    }
}
