import QtQuick
import Velmora.Ui

// A full-screen advert for the game itself. Each second of the countdown moves its little story on.
Lazy {
    id: root

    required property var view
    readonly property int secondsLeft: view.secondsLeft.value
    readonly property int secondsShown: view.length - secondsLeft
    readonly property bool finished: secondsLeft === 0
    readonly property bool closable: true

    signal closeClicked

    anchors.fill: parent
    visible: view.panel.visible

    onVisibleChanged: OpenPopups.track(root, visible)
    onCloseClicked: view.OnCloseClick()

    Item {
        Backdrop {}
        Blocker {}
        Art {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: width * 360 / 1280
            opacity: 0.4
            source: "qrc:/assets/art/skyline.svg"
        }
        Art { x: parent.width / 2 - 470; width: 64; height: 176; source: "qrc:/assets/art/lantern.svg" }
        Art { x: parent.width / 2 + 406; width: 64; height: 176; source: "qrc:/assets/art/lantern.svg" }
        Stage {
            Art { x: 266; y: 156; width: 252; height: 182; source: "qrc:/assets/art/logo.svg" }
            GameLabel { x: 152; y: 330; width: 480; height: 136; kind: "title"; size: 96; centered: true; text: "Velmora" }
            AdvertHand { x: 860; y: 310; step: root.secondsShown }
            GameLabel {
                x: 140; y: 496; width: 1000; height: 64
                kind: "title"
                size: 42
                color: Theme.ivory
                centered: true
                text: Words.get("PRACTICE", "advertLine" + Math.min(3, Math.floor(root.secondsShown / 2) + 1))
            }
            ProgressBar {
                x: 390; y: 612; width: 500; height: 40
                visible: !root.finished
                fraction: root.secondsShown / root.view.length
                text: Words.get("PRACTICE", "rewardIn").arg(root.secondsLeft)
            }
            GameButton {
                objectName: "advertCollectBtn"
                x: 470; y: 596; width: 340
                visible: root.finished
                icon: "gift"
                text: Words.get("PRACTICE", "collect")
                onClicked: root.closeClicked()
            }
        }
        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 32
            kind: "small"
            tone: "muted"
            text: Words.get("PRACTICE", "advertTag")
        }
        IconButton {
            objectName: "advertCloseBtn"
            anchors { right: parent.right; top: parent.top; margins: 24 }
            icon: "close"
            onClicked: root.closeClicked()
        }
    }
}
