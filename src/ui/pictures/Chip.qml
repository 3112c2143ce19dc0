import QtQuick

// One chip, seen from above.
Item {
    id: root

    property string kind: "gold" // gold, red, green, blue or black
    property real size: 36

    implicitWidth: size
    implicitHeight: size

    Art {
        width: root.width
        height: root.height
        source: `qrc:/assets/chips/chip_${root.kind}.svg`
    }
}
