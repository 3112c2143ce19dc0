pragma ComponentBehavior: Bound
import QtQuick

// A titled panel over a dimmed, blocked scene. Its one child fills the body and exists only while the popup shows.
FocusScope {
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

    // What had the keys before the popup took them, or asked for them under it since: they go back there as it leaves.
    property Item keysBehind: null

    signal closeClicked

    function within(item, outer) {
        for (; item; item = item.parent) {
            if (item === outer)
                return true
        }
        return false
    }

    // What the popup lies over: what is drawn under it, the items that it is drawn in, and what no longer shows.
    function covers(item) {
        return !item || !item.visible || (!within(item, root) && OpenPopups.upper(root, item) === root)
    }

    // Keys typed into a field that the popup covers would change it unseen, and Enter would send it. The popup's own
    // child may take the keys before the popup opens, so what had them is followed while it is closed too.
    function followKeys() {
        // As it hides, the popup's keys move on before `open` has heard of it.
        const taking = open && visible
        const holder = root.Window.activeFocusItem
        if (within(holder, root) || (taking && !covers(holder)))
            return
        const field = holder?.visible && !within(root, holder) ? holder : null
        if (field || !taking)
            keysBehind = field
        if (taking)
            root.forceActiveFocus()
    }

    function giveKeysBack() {
        const holder = root.Window.activeFocusItem
        if (keysBehind?.visible && (within(holder, root) || covers(holder)))
            keysBehind.forceActiveFocus()
    }

    function follow() {
        OpenPopups.track(root, open)
        if (open)
            followKeys()
        else
            giveKeysBack()
    }

    anchors.fill: parent
    visible: !model || model.visible

    onOpenChanged: follow()
    Component.onCompleted: follow()
    Component.onDestruction: OpenPopups.track(root, false)
    onVisibleChanged: {
        if (visible && !modelMoves)
            entering.restart()
        else
            entering.complete()
    }

    // A field under the popup that asks for the keys while it shows, as one does that comes into view with it, is
    // given them once the popup has gone.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { root.followKeys() }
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
