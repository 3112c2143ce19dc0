import QtQuick
import Velmora.Ui

// The player's chips at the table, and where the table allows it the button that adds more.
PanelBox {
    id: root

    required property var view

    width: 240
    height: 72
    sunken: true
    radius: 36

    Chip {
        x: 12
        y: 12
        size: 48
    }
    GameLabel {
        x: 70
        y: 6
        width: amount.width
        height: 26
        kind: "small"
        tone: "muted"
        text: Words.get("GAME", "BAR.AT_TABLE")
    }
    GameLabel {
        id: amount
        x: 70
        y: 30
        width: (add.visible ? add.x - 4 : root.width - 16) - x
        height: 36
        kind: "amount"
        size: 28
        model: root.view.myBuyInAmount
    }
    IconButton {
        id: add
        objectName: "addCoinsBuyInBtn"
        x: root.width - width - 9
        y: 9
        size: 52
        model: root.view.addCoinsBuyInBtn
        kind: "green"
        icon: "plus"
        onClicked: root.view.OnBuyInClick()
    }
}
