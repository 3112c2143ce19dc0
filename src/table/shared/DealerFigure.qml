import QtQuick
import Velmora.Ui

// A dealer in layers, who blinks now and then, swings the arms to deal, and bows for a tip.
Item {
    id: root

    property int dealerNo: 0
    property bool dealing: false
    property bool bowing: false
    // The layers are drawn 200 wide.
    readonly property real unit: width / 200

    component Layer: Art {
        required property string part
        required property int dealerNo

        width: parent.width
        height: width
        source: `qrc:/assets/dealers/dealer_${dealerNo + 1}_${part}.svg`
    }

    width: 176
    height: width

    // The body ends behind the rail, on which only the hands rest.
    Item {
        width: root.width
        height: 169 * root.unit
        clip: true

        Layer { part: "body"; dealerNo: root.dealerNo }
    }
    Item {
        anchors.fill: parent
        transform: [
            Rotation { id: neck; origin.x: 100 * root.unit; origin.y: 94 * root.unit },
            Translate {
                y: root.bowing ? 4 : 0
                Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.InOutSine } }
            }
        ]

        Layer { part: "head"; dealerNo: root.dealerNo }
        Layer { part: "eyes_closed"; dealerNo: root.dealerNo; visible: root.bowing || blink.running }
        Layer { part: "smile"; dealerNo: root.dealerNo; visible: root.bowing || root.dealing }
    }
    Layer {
        part: "arm_left"
        dealerNo: root.dealerNo
        transform: Rotation { id: leftArm; origin.x: 66 * root.unit; origin.y: 118 * root.unit }
    }
    Layer {
        part: "arm_right"
        dealerNo: root.dealerNo
        transform: Rotation { id: rightArm; origin.x: 134 * root.unit; origin.y: 118 * root.unit }
    }

    Timer {
        interval: 4300
        repeat: true
        running: root.visible
        onTriggered: blink.start()
    }
    Timer { id: blink; interval: 130 }

    SequentialAnimation {
        running: root.dealing
        loops: Animation.Infinite
        alwaysRunToEnd: true

        ParallelAnimation {
            NumberAnimation { target: rightArm; property: "angle"; to: -24; duration: 170; easing.type: Easing.OutQuad }
            NumberAnimation { target: neck; property: "angle"; to: 4; duration: 170 }
        }
        NumberAnimation { target: rightArm; property: "angle"; to: 0; duration: 170; easing.type: Easing.InQuad }
        ParallelAnimation {
            NumberAnimation { target: leftArm; property: "angle"; to: 24; duration: 170; easing.type: Easing.OutQuad }
            NumberAnimation { target: neck; property: "angle"; to: -4; duration: 170 }
        }
        ParallelAnimation {
            NumberAnimation { target: leftArm; property: "angle"; to: 0; duration: 170; easing.type: Easing.InQuad }
            NumberAnimation { target: neck; property: "angle"; to: 0; duration: 170 }
        }
    }
}
