pragma ComponentBehavior: Bound
import QtQuick

// A titled panel over a dimmed, blocked scene. Its one child fills the body and exists only while the popup shows.
Item {
    id: root

    property var model: null
    property string title: ""
    property var titleModel: null
    property real panelWidth: 760
    property real panelHeight: 500
    property real padding: 32
    property bool closable: true
    property string closeName: "closeBtn"
    default property Component content
    readonly property Item contentItem: body.item
    readonly property bool isPopup: true
    readonly property bool titled: title !== "" || !!titleModel?.text

    // A model without motions of its own still fades in.
    readonly property bool modelMoves: model?.moving !== undefined
    property real entrance: 1

    // On screen, and not on its way out.
    readonly property bool open: visible && !model?.leaving

    signal closeClicked

    anchors.fill: parent
    visible: !model || model.visible

    onOpenChanged: OpenPopups.track(root, open)
    Component.onCompleted: OpenPopups.track(root, open)
    Component.onDestruction: OpenPopups.track(root, false)
    onVisibleChanged: {
        if (visible && !modelMoves)
            entering.restart()
        else
            entering.complete()
    }

    NumberAnimation {
        id: entering
        target: root
        property: "entrance"
        from: 0
        to: 1
        duration: Theme.motionMs
        easing.type: Easing.OutCubic
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: frame.opacity

        // A popup on its way out already lets the scene have its taps.
        Blocker { visible: root.open }
    }
    MotionPanel {
        id: frame
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.titled ? 14 : 0
        width: root.panelWidth
        height: root.panelHeight
        model: root.model
        travelX: (root.width + width) / 2
        travelY: (root.height + height) / 2 + 60
        scale: root.modelMoves ? root.model.scale : 0.88 + 0.12 * root.entrance
        opacity: root.modelMoves ? root.model.color.a : root.entrance

        Lazy {
            anchors.fill: parent

            PanelBox {
                ornate: true

                TitlePlaque {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -36
                    width: Math.min(implicitWidth, root.panelWidth - 130)
                    visible: root.titled
                    text: root.titleModel?.text || root.title
                }
                IconButton {
                    objectName: root.closeName
                    x: parent.width - 44
                    y: -18
                    size: 60
                    visible: root.closable
                    kind: "red"
                    icon: "close"
                    onClicked: root.closeClicked()
                }
            }
        }
        Lazy {
            id: body
            anchors { fill: parent; margins: root.padding; topMargin: root.titled ? 56 : root.padding }
            content: root.content
        }
    }
}
