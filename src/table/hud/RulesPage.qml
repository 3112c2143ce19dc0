pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// Rules as a list of headed paragraphs. Each topic is an icon and the stem of two keys, "<stem>" and "<stem>.TEXT".
Column {
    id: root

    property var topics: []

    spacing: 8

    Repeater {
        model: root.topics

        PanelBox {
            id: row

            required property var modelData

            width: root.width
            height: (root.height + root.spacing) / root.topics.length - root.spacing
            sunken: true

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                x: 18
                size: 36
                tint: "gold"
                name: row.modelData[0]
            }
            GameLabel {
                x: 68; width: 170; height: parent.height
                bold: true; wrap: true; tone: "gold"; size: 22
                text: Words.get("GAME", row.modelData[1])
            }
            GameLabel {
                anchors { fill: parent; leftMargin: 248; rightMargin: 16 }
                wrap: true; size: 21
                text: Words.get("GAME", row.modelData[1] + ".TEXT")
            }
        }
    }
}
