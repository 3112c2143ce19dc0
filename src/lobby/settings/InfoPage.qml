pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// A page of the settings: the game's logo beside a text.
GamePopup {
    id: root

    property string text: ""
    property string footnote: ""

    panelWidth: 960
    panelHeight: 440

    Item {
        Art {
            id: logo
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -20
            width: 288
            height: 208
            source: "qrc:/assets/art/logo.svg"
        }
        GameLabel {
            anchors { top: logo.bottom; left: logo.left; right: logo.right }
            kind: "small"
            tone: "muted"
            centered: true
            text: root.footnote
        }
        GameLabel {
            anchors { fill: parent; leftMargin: 316; rightMargin: 16 }
            wrap: true
            text: root.text
        }
    }
}
