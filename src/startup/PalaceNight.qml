import QtQuick
import Velmora.Ui

// The view from the palace at night, behind Splash and Login: drifting clouds and rooftops through a lamp-lit arch.
Item {
    id: root

    required property var versionText

    anchors.fill: parent

    Repeater {
        model: [{ x: 90, y: 130, speed: 9 }, { x: 620, y: 50, speed: 6 }, { x: 960, y: 230, speed: 13 }]

        ParallaxAnimation {
            required property var modelData

            x: modelData.x
            y: modelData.y
            width: 360
            height: 110
            speed: modelData.speed

            Art {
                anchors.fill: parent
                source: "qrc:/assets/art/cloud.svg"
            }
        }
    }
    BackgroundRepeater {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 360
        spriteWidth: 1280
        scrollSpeed: 8
        source: "qrc:/assets/art/skyline.svg"
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 300
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.scrim }
        }
    }
    Repeater {
        model: [0.17, 0.83]

        Art {
            required property real modelData

            x: root.width * modelData - width / 2
            y: root.height * 0.11
            width: 80
            height: 220
            source: "qrc:/assets/art/lantern.svg"
        }
    }
    Art {
        anchors.fill: parent
        fillMode: Image.Stretch
        source: "qrc:/assets/art/arch.svg"
    }
    GameLabel {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: root.width * 0.08; bottomMargin: 10 }
        model: root.versionText.label
        kind: "small"
        tone: "muted"
    }
}
