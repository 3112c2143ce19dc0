pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// How many chips to bring to the table.
GamePopup {
    id: root

    required property var view

    component Limit: Column {
        id: limit

        property string key: ""
        property var amount: null

        width: 150

        GameLabel {
            width: limit.width
            kind: "small"
            tone: "muted"
            centered: true
            text: Words.get("GAME", limit.key)
        }
        GameLabel {
            width: limit.width
            bold: true
            centered: true
            model: limit.amount
        }
    }

    model: view.panel
    title: Words.get("GAME", "BUY_IN.TITLE")
    panelWidth: 760
    panelHeight: 470
    closeName: "closeBuyInBtn"
    onCloseClicked: view.OnCloseClick()

    Item {
        PanelBox {
            width: parent.width
            height: 140
            sunken: true

            Row {
                x: 40
                anchors { bottom: parent.bottom; bottomMargin: 18 }
                spacing: 4

                // The piles grow with the slider.
                Repeater {
                    model: ["red", "gold", "green"]

                    ChipStack {
                        required property string modelData
                        required property int index

                        anchors.bottom: parent.bottom
                        size: 56
                        kind: modelData
                        count: 2 + Math.round(root.view.buyInSlider.fraction * [5, 7, 3][index])
                    }
                }
            }
            GameLabel {
                x: 240
                y: 16
                width: parent.width - x - 24
                tone: "muted"
                centered: true
                text: Words.get("GAME", "BUY_IN.AMOUNT")
            }
            GameLabel {
                x: 240
                y: 46
                width: parent.width - x - 24
                kind: "amount"
                size: 60
                centered: true
                model: root.view.buyInAmountText
            }
        }
        IconButton {
            objectName: "DecreaseBuyIn"
            y: 156
            icon: "minus"
            onClicked: root.view.DecreaseBuyIn()
        }
        GameSlider {
            objectName: "buyInSlider"
            x: 74
            y: 157
            width: parent.width - 2 * x
            model: root.view.buyInSlider
        }
        IconButton {
            objectName: "IncreaseBuyIn"
            anchors.right: parent.right
            y: 156
            icon: "plus"
            onClicked: root.view.IncreaseBuyIn()
        }
        Limit { x: 30; y: 226; key: "BUY_IN.MIN"; amount: root.view.buyInMinAmount }
        Limit { x: (parent.width - width) / 2; y: 226; width: 260; key: "BUY_IN.WALLET"; amount: root.view.walletAmountText }
        Limit { x: parent.width - width - 30; y: 226; key: "BUY_IN.MAX"; amount: root.view.buyInMaxAmount }
        CheckBox {
            id: autoBuyIn
            objectName: "autoBuyInToggle"
            anchors.verticalCenter: confirm.verticalCenter
            x: 12
            width: 390
            size: 22
            model: root.view.autoBuyInToggle
            text: Words.get("GAME", "BUY_IN.AUTO")
        }
        GameButton {
            id: confirm
            objectName: "BuyIn"
            anchors.bottom: parent.bottom
            x: autoBuyIn.visible ? parent.width - width - 12 : (parent.width - width) / 2
            width: 260
            height: 72
            kind: "green"
            text: Words.get("GAME", autoBuyIn.visible ? "BUY_IN.SIT" : "BUY_IN.ADD")
            onClicked: root.view.BuyIn()
        }
    }
}
