pragma ComponentBehavior: Bound

import QtQuick
import Velmora.Ui

// The first three rows of a board, on their steps under the trophy.
PanelBox {
    id: root

    required property var rows
    readonly property real stepWidth: (width - 24) / 3

    function stepX(index) { return 12 + [1, 0, 2][index] * stepWidth }
    function stepTop(index) { return height - 12 - [150, 112, 84][index] }

    sunken: true

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 168
        height: 168
        source: "qrc:/assets/art/trophy.svg"
    }
    Repeater {
        model: 3

        Plate {
            id: step

            required property int index

            x: root.stepX(index) + 2
            y: root.stepTop(index)
            width: root.stepWidth - 4
            height: root.height - 12 - y
            radius: 10
            color: Theme.panelLight
            borderWidth: 1
            borderColor: Theme.goldDark
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.faces.plain.top }
                GradientStop { position: 1; color: Theme.panel }
            }

            Medal { anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 54; place: step.index + 1 }
        }
    }
    Repeater {
        model: root.rows

        Lazy {
            id: winner

            required property var row
            required property int index

            visible: index < 3
            x: visible ? root.stepX(index) : 0
            y: visible ? root.stepTop(index) - height : 0
            width: root.stepWidth
            height: 130

            Item {
                LeaderboardPicture {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: firstName.top }
                    size: winner.index === 0 ? 100 : 84
                    row: winner.row
                }
                GameLabel {
                    id: firstName

                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
                    kind: "small"
                    bold: true
                    centered: true
                    text: winner.row.player_name.text.split(" ")[0]
                }
            }
        }
    }
}
