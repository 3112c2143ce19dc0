import QtQuick

// The tap target under every control. However small it looks, it takes taps over a finger's width.
Item {
    id: root

    property var model: null
    property string caption: ""
    property bool interactable: model?.interactable ?? true
    readonly property bool tappable: true
    readonly property bool pressed: area.containsPress

    signal clicked

    visible: !model || model.visible
    enabled: interactable

    MouseArea {
        id: area
        anchors.centerIn: parent
        width: Math.max(root.width, Theme.touch)
        height: Math.max(root.height, Theme.touch)
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }
}
