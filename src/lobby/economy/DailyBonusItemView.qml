import QtQuick
import Velmora.Ui

// One day of the bonus run. Today's is lit and a little larger.
Plate {
    id: root

    required property var row
    required property int index

    readonly property bool today: row.outlinePanel.visible
    readonly property bool past: row.collectedPanel.visible && !today

    width: 212
    height: 284
    radius: 20
    color: today ? Theme.felts.pokerPatti.base : Theme.panelLight
    borderWidth: today ? 4 : 2
    borderColor: today ? Theme.gold : Theme.line
    scale: today ? 1.07 : 1
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(root.color, 1.3) }
        GradientStop { position: 1; color: Qt.darker(root.color, 1.4) }
    }

    Behavior on scale {
        NumberAnimation { duration: Theme.motionMs; easing.type: Easing.OutBack }
    }

    GameLabel {
        y: 12
        width: root.width
        height: 40
        kind: "heading"
        centered: true
        model: root.row.dayNumberText
    }
    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: 168
        height: 168
        opacity: root.past ? 0.45 : 1
        source: `qrc:/assets/art/bonus_${Math.max(0, root.index) + 1}.svg`
    }
    ChipAmount {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        size: 28
        maxWidth: root.width - 24
        plate: true
        model: root.row.rewardAmountText
    }
    Tick {
        anchors { right: parent.right; top: parent.top; margins: -6 }
        visible: root.row.collectedPanel.visible
    }
}
