pragma ComponentBehavior: Bound
import QtQuick

// A pile of chips, seen from the side. `size` is its width.
Item {
    id: root

    property string kind: "gold" // gold, red, green, blue or black
    property int count: 5
    property real size: 44
    readonly property real thickness: Math.round(size / 8)

    implicitWidth: size
    implicitHeight: count > 0 ? size * 0.625 + (count - 1) * thickness : 0

    Repeater {
        model: root.count

        Art {
            required property int index

            x: [0, 1, 0, -1][index % 4]
            y: root.height - height - index * root.thickness
            width: root.size
            height: root.size * 0.625
            source: `qrc:/assets/chips/side_${root.kind}_${index % 2}.svg`
        }
    }
}
