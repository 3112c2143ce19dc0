import QtQuick
import Velmora.Ui

// The slot machine's arm, seen from the front: a ball on a rod that swings down past its hub. The model is a Slider.
Item {
    id: root

    property var model: null

    readonly property real fraction: model.fraction
    readonly property bool tappable: true
    readonly property string caption: ""
    readonly property real ballSize: 56
    readonly property real travel: height - ballSize
    readonly property real ballY: dragPoint(fraction).y

    // Where the ball's middle is at a fraction.
    function dragPoint(fraction) {
        return Qt.point(width / 2, ballSize / 2 + (1 - fraction) * travel)
    }

    implicitWidth: 72
    enabled: model.interactable

    Plate {
        anchors.centerIn: parent
        width: 44
        height: 96
        radius: 14
        color: Theme.gold
        borderWidth: 2
        borderColor: Theme.goldLight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faces.gold.top }
            GradientStop { position: 1; color: Theme.goldDark }
        }

        Plate {
            anchors { fill: parent; margins: 12 }
            radius: 10
            color: Theme.well
        }
    }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(root.ballY, root.height / 2) - 6
        width: 14
        height: Math.abs(root.ballY - root.height / 2) + 12
        radius: 7
        color: "#D9D4E0"
        borderWidth: 2
        borderColor: "#7D7488"
    }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.ballY - height / 2
        width: root.ballSize
        height: width
        // Nearest to the player half way down.
        scale: 1 + 0.2 * Math.sin(Math.PI * root.fraction)
        radius: width / 2
        color: Theme.faces[root.enabled ? "red" : "disabled"].bottom
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faces[root.enabled ? "red" : "disabled"].rim }
            GradientStop { position: 0.45; color: root.enabled ? Theme.red : Theme.faces.disabled.top }
            GradientStop { position: 1; color: Theme.faces[root.enabled ? "red" : "disabled"].lip }
        }

        Icon {
            anchors.centerIn: parent
            visible: root.enabled
            name: "arrow_down"
            size: 28
        }
    }
    MouseArea {
        function follow(mouse) {
            root.model.Drag(1 - (mouse.y - root.ballSize / 2) / root.travel)
        }

        anchors.fill: parent
        preventStealing: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => follow(mouse)
        onPositionChanged: mouse => follow(mouse)
        onReleased: root.model.Release()
        onCanceled: root.model.Release()
    }
}
