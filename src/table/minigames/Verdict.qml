import QtQuick
import Velmora.Ui

// The outcome of a side game, on a band that springs up over it.
Plate {
    id: root

    property var model: null
    property var title: null
    property var amount: null

    height: 88
    visible: model.visible
    scale: visible ? 1 : 0.6
    color: Theme.well
    borderWidth: 2
    borderColor: Theme.toneColor(title.tone, Theme.gold)

    Behavior on scale {
        enabled: root.scale < 1

        NumberAnimation { duration: Theme.motionMs; easing.type: Easing.OutBack }
    }

    GameLabel {
        x: 12
        y: 6
        width: root.width - 24
        height: 38
        kind: "heading"
        centered: true
        model: root.title
    }
    ChipAmount {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 46
        size: 26
        model: root.amount
    }
}
