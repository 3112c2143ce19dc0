pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The side-show question. It blocks nothing and leaves the player's hand in view, since the answer depends on it.
MotionPanel {
    id: root

    required property var view

    anchors.centerIn: parent
    anchors.verticalCenterOffset: -22
    width: 560
    height: 224
    model: view.sideshowParent

    Lazy {
        anchors.fill: parent

        PanelBox {
            Blocker {}
            GameLabel {
                x: 28
                y: 16
                width: parent.width - 56
                height: 72
                kind: "heading"
                size: 26
                centered: true
                wrap: true
                model: root.view.sideShowInfoText
            }
            ProgressBar {
                x: 40
                y: 96
                width: parent.width - 80
                model: root.view.sideShowSlider
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 132
                spacing: 40

                GameButton {
                    objectName: "sideShowRejectBtn"
                    kind: "red"
                    icon: "close"
                    text: Words.get("GAME", "sideShowReject")
                    onClicked: root.view.OnSideShowRejectClick()
                }
                GameButton {
                    objectName: "sideShowAcceptBtn"
                    kind: "green"
                    icon: "check"
                    text: Words.get("GAME", "sideShowAccept")
                    onClicked: root.view.OnSideShowAcceptClick()
                }
            }
        }
    }
}
