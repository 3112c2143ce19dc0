pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The offer of VIP status, and what came of buying it.
Item {
    id: root

    required property var view

    anchors.fill: parent

    GamePopup {
        model: root.view.becomeVipPanel
        title: Words.get("MENU", "VIP.BECOME")
        panelWidth: 860
        panelHeight: 480
        onCloseClicked: root.view.CloseBecomeVipPopup()

        Item {
            Art {
                x: 10
                y: 10
                width: 270
                height: 270
                source: "qrc:/assets/art/vip.svg"
            }
            Column {
                x: 312
                y: 8
                width: parent.width - x - 8

                Repeater {
                    model: [{ icon: "crown", key: "TABLES" }, { icon: "switch", key: "SECOND_TABLE" },
                            { icon: "star", key: "FRAME" }]

                    Item {
                        id: perk

                        required property var modelData

                        width: parent.width
                        height: 90

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: perk.modelData.icon
                            size: 40
                            tint: "gold"
                        }
                        GameLabel {
                            anchors { fill: parent; leftMargin: 58 }
                            size: 26
                            text: Words.get("MENU", "VIP.PERK_" + perk.modelData.key)
                        }
                    }
                }
            }
            GameButton {
                objectName: "buyVipBtn"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 340
                text: Words.get("MENU", "VIP.BUY")
                amount: root.view.buyVipBtn.text
                onClicked: root.view.OnBuyVipClick()
            }
        }
    }
    NoticePopup {
        model: root.view.vipPurchasedResponsePanel
        titleModel: root.view.vipPurchasedTitle
        picture: root.view.vipPurchasedPicture.source
        text: Words.phrase(root.view.vipPurchasedDescription.text)
        buttonName: "ClosePurchasedVipPanel"
        onCloseClicked: root.view.ClosePurchasedVipPanel()
    }
}
