import QtQuick

// A slider from 0 at the left, or at the bottom when vertical, to 1.
Item {
    id: root

    property var model: null
    property real fraction: model?.fraction ?? 0
    property bool interactable: model?.interactable ?? true
    property bool vertical: false
    property string caption: ""
    readonly property bool tappable: true
    readonly property bool pressed: area.pressed
    readonly property real knobSize: 44
    readonly property real travel: (vertical ? height : width) - knobSize
    readonly property point knobCenter: dragPoint(Math.max(0, Math.min(1, fraction)))

    signal moved(real fraction)
    signal released

    // Where the knob's middle is at a fraction.
    function dragPoint(fraction) {
        const along = knobSize / 2 + fraction * travel
        return vertical ? Qt.point(width / 2, height - along) : Qt.point(along, height / 2)
    }

    function dragTo(x, y) {
        const along = (vertical ? height - y : x) - knobSize / 2
        const wanted = Math.max(0, Math.min(1, along / travel))
        if (model)
            model.Drag(wanted)
        moved(wanted)
    }

    function letGo() {
        if (model)
            model.Release()
        released()
    }

    visible: !model || model.visible
    enabled: interactable
    implicitWidth: vertical ? Theme.touch : 360
    implicitHeight: vertical ? 360 : Theme.touch

    Plate {
        id: track
        anchors.centerIn: parent
        width: root.vertical ? 16 : root.travel + 16
        height: root.vertical ? root.travel + 16 : 16
        radius: 8
        color: Theme.well
        borderWidth: 1
        borderColor: Theme.line

        Plate {
            anchors.bottom: parent.bottom
            width: root.vertical ? track.width : root.knobCenter.x - track.x
            height: root.vertical ? track.y + track.height - root.knobCenter.y : track.height
            radius: 8
            color: root.enabled ? Theme.gold : Theme.line
        }
    }
    Art {
        x: root.knobCenter.x - width / 2
        y: root.knobCenter.y - height / 2
        width: root.knobSize
        height: root.knobSize
        scale: root.pressed ? 1.12 : 1
        source: root.enabled ? "qrc:/assets/ui/knob.svg" : "qrc:/assets/ui/knob_off.svg"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => root.dragTo(mouse.x, mouse.y)
        onPositionChanged: mouse => root.dragTo(mouse.x, mouse.y)
        onReleased: root.letGo()
        onCanceled: root.letGo()
    }
}
