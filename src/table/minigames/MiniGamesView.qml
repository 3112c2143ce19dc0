import QtQuick
import Velmora.Ui

// The buttons of the two side games, and their panels, which leave the player's hand and the action bar free.
Stage {
    id: root

    required property var view

    IconButton {
        objectName: "highLowBtn"
        x: 1124
        y: 552
        model: root.view.highLowBtn
        kind: "blue"
        icon: "high_low"
        onClicked: root.view.OnHighLowClick()
    }
    IconButton {
        objectName: "slotGameBtn"
        x: 1202
        y: 552
        model: root.view.slotGameBtn
        kind: "gold"
        icon: "slot"
        onClicked: root.view.OnSlotClick()
    }
    HighLowView {
        x: root.width - width - 8
        y: 618 - height
        controller: root.view.highLowController
        onCloseClicked: root.view.OnHighLowCloseClick()
    }
    SlotView {
        x: root.width - width - 8
        y: 618 - height
        view: root.view.slotController.slotView
        onCloseClicked: root.view.OnSlotCloseClick()
    }
}
