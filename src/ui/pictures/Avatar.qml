import QtQuick

// A round portrait in its frame. `size` is the frame's; the model is the Image that holds the portrait.
Item {
    id: root

    property var model: null
    property url source: model?.source ?? ""
    property bool vip: false
    property url frame: vip ? "qrc:/assets/frames/frame_vip.svg" : "qrc:/assets/frames/frame_regular.svg"
    property real size: 96

    visible: !model || model.visible
    implicitWidth: size
    implicitHeight: size

    Plate {
        anchors.fill: portrait
        visible: String(root.source) === ""
        radius: width / 2
        color: Theme.panelLight

        Icon {
            anchors.centerIn: parent
            name: parent.visible ? "user" : ""
            size: root.width / 2
            opacity: 0.5
        }
    }
    Art {
        id: portrait
        anchors.centerIn: parent
        width: root.width * 128 / 144
        height: width
        source: root.source
    }
    Art {
        width: root.width
        height: root.height
        source: root.frame
    }
}
