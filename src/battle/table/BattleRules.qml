pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui
import Velmora.Table

// The rules at the foot of the table, one topic at a time, while no hand lies there. A topic is an icon and the stem
// of two keys, "<stem>" and "<stem>.TEXT".
FloatingPanel {
    id: root

    required property var view
    required property var topics
    property int page: 0
    readonly property var topic: topics[page]

    function turn(by) {
        page = (page + by + topics.length) % topics.length
    }

    x: 150
    y: 564
    width: 980
    height: 150
    model: view.teenpattiHowToPlay
    travelY: height + 20
    title: Words.get("GAME", topic[1])
    closeName: "closeRulesBtn"
    onCloseClicked: view.OnHowToPlayCloseClick()

    Item {
        Icon {
            x: 28
            y: 18
            size: 40
            tint: "gold"
            name: root.topic[0]
        }
        IconButton {
            objectName: "previousRuleBtn"
            x: 16
            y: 78
            icon: "arrow_left"
            onClicked: root.turn(-1)
        }
        GameLabel {
            x: 96
            y: 76
            width: parent.width - 2 * x
            height: 68
            wrap: true
            centered: true
            size: 21
            text: Words.get("GAME", root.topic[1] + ".TEXT")
        }
        IconButton {
            objectName: "nextRuleBtn"
            x: parent.width - width - 16
            y: 78
            icon: "arrow_right"
            onClicked: root.turn(1)
        }
    }
}
