import QtQuick

// One of the icons in assets/icons, by name.
Item {
    id: root

    property var model: null
    property string name: ""
    property string tint: "ivory" // ivory, gold or dark
    property real size: 36

    visible: !model || model.visible
    implicitWidth: size
    implicitHeight: size

    Art {
        width: root.width
        height: root.height
        source: root.name ? `qrc:/assets/icons/${root.tint}/${root.name}.svg` : ""
    }
}
