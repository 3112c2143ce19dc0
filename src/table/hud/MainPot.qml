pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The pot: stacks of chips that grow with it, beside its amount.
Item {
    id: root

    required property var view
    readonly property real fullness: view.potHeight.value

    width: 300
    height: 66

    FlightAnchor { name: "pot" }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: root.view.mainPotPanel.visible
        spacing: 8

        Row {
            anchors.bottom: parent.bottom
            spacing: -9

            Repeater {
                // A stack's colour, the fullness at which it begins, and its final height.
                model: [["blue", 0.55, 5], ["red", 0.1, 8], ["green", 0.3, 6], ["gold", 0, 7]]

                ChipStack {
                    required property var modelData

                    anchors.bottom: parent?.bottom
                    visible: count > 0
                    size: 40
                    kind: modelData[0]
                    count: Math.max(0, Math.ceil((root.fullness - modelData[1]) / (1 - modelData[1]) * modelData[2]))
                }
            }
        }
        Plate {
            anchors.bottom: parent.bottom
            width: Math.max(120, amount.width + 40)
            height: 48
            radius: 24
            color: "#D912061A"
            borderWidth: 2
            borderColor: Theme.gold

            GameLabel {
                id: amount
                objectName: "mainPotValue"
                anchors.centerIn: parent
                maxWidth: 160
                kind: "amount"
                size: 30
                model: root.view.mainPotValue
            }
        }
    }
}
