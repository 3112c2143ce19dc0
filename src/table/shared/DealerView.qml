pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The dealer at the head of the table, placed on the Stage: the tip button on one side, the bubble on the other.
Item {
    id: root

    required property var view

    x: (Theme.designWidth - width) / 2
    y: 2
    width: 176
    height: 176

    Tappable {
        objectName: "ChangeDealerOnDealerClick"
        anchors { fill: parent; leftMargin: 30; rightMargin: 30 }
        onClicked: root.view.ChangeDealerOnDealerClick()
    }
    Lazy {
        anchors.fill: parent
        active: root.view.currentDealerNo.visible

        DealerFigure {
            dealerNo: root.view.currentDealerNo.value
            dealing: root.view.animation.text === "DealerDealAnimation"
            bowing: root.view.animation.text === "DealerTipAnimation"
        }
    }
    Item {
        x: root.width / 2
        y: root.height - 8

        FlightAnchor { name: "dealerHands" }
    }
    GameButton {
        objectName: "tipButton"
        x: root.width + 2
        y: 82
        width: 104
        height: 50
        size: 22
        icon: "chip"
        model: root.view.tipButton
        text: Words.get("GAME", "TABLE.TIP")
        onClicked: root.view.OnTipDealerClick()
    }
    Lazy {
        x: root.width - 34
        y: 14
        fill: false
        active: root.view.tipText.visible

        Plate {
            width: thanks.width + 36
            height: 48
            radius: 20
            color: Theme.ivory

            Rectangle {
                x: -5
                y: 22
                width: 16
                height: 16
                rotation: 45
                antialiasing: true
                color: Theme.ivory
            }
            GameLabel {
                id: thanks
                anchors.centerIn: parent
                maxWidth: 240
                size: 22
                bold: true
                color: Theme.ink
                text: root.view.tipText.text
            }
        }
    }
}
