pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// A panel that lies over part of the table and leaves the rest in play. Like a popup it takes one child, which exists
// only while it shows, and closes on the back key. The child gets the whole panel; the top 76 pixels are the heading.
MotionPanel {
    id: root

    property string title: ""
    property string closeName: "closeBtn"
    default property Component content

    readonly property bool closable: true
    readonly property bool open: visible && !model?.leaving

    signal closeClicked

    // Far enough to leave the widest window.
    travelX: width + 220

    onOpenChanged: OpenPopups.track(root, open)
    Component.onCompleted: OpenPopups.track(root, open)
    Component.onDestruction: OpenPopups.track(root, false)

    data: [
        Lazy {
            anchors.fill: parent

            PanelBox {
                radius: 24
                borderWidth: 3
                borderColor: Theme.gold
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.panelLight }
                    GradientStop { position: 0.4; color: Theme.panel }
                }

                Blocker {}
                GameLabel {
                    x: 90
                    y: 14
                    width: parent.width - 2 * x
                    height: 56
                    kind: "title"
                    size: 32
                    centered: true
                    text: root.title
                }
                IconButton {
                    objectName: root.closeName
                    x: parent.width - width - 16
                    y: 14
                    size: 54
                    kind: "red"
                    icon: "close"
                    onClicked: root.closeClicked()
                }
            }
        },
        Lazy {
            anchors.fill: parent
            content: root.content
        }
    ]
}
