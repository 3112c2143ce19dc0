import QtQuick
import QtQuick.Shapes
import Velmora.Ui

// A TurnClock: a bright ring with a halo, which the time that has passed eats away clockwise.
Item {
    id: root

    required property var clock
    readonly property real thickness: 9
    readonly property color tint: clock.warning ? "#FF5560" : "#5BF29B"

    Plate {
        anchors { fill: parent; margins: -9 }
        radius: width / 2
        color: Qt.alpha(root.tint, 0.28)
    }
    Plate {
        anchors { fill: parent; margins: -2 }
        radius: width / 2
        color: Theme.night
    }
    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            fillColor: "transparent"
            strokeColor: root.tint
            strokeWidth: root.thickness
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                // Whole degrees, so that the ring is not redrawn for a change that nobody could see.
                readonly property int passed: Math.round(360 * root.clock.value)

                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - root.thickness) / 2
                radiusY: radiusX
                startAngle: passed - 90
                sweepAngle: 360 - passed
            }
        }
    }
}
