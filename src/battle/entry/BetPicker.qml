import QtQuick
import Velmora.Ui

// The body of the battle popup: what a battle is, the ladder of bets, and what the chosen one costs and can win.
Item {
    id: root

    required property var view

    component Figure: PanelBox {
        id: figure

        property string key
        property alias model: amount.model
        property alias tone: amount.tone

        width: (parent.width - 24) / 3
        height: 100
        sunken: true

        GameLabel {
            x: 8; y: 12; width: parent.width - 16
            kind: "small"; tone: "muted"; centered: true
            text: Words.get("BATTLE", figure.key)
        }
        ChipAmount {
            id: amount
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            size: 26
            maxWidth: parent.width - 16
        }
    }

    PanelBox {
        id: poster
        width: 290
        height: parent.height
        sunken: true

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 240
            height: 240
            source: "qrc:/assets/tiles/battle.svg"
        }
        GameLabel {
            anchors { fill: parent; margins: 18; topMargin: 256 }
            size: 22
            wrap: true
            centered: true
            text: Words.get("BATTLE", "PITCH")
        }
    }
    Column {
        x: poster.width + 28
        width: parent.width - x
        spacing: 14

        GameLabel {
            width: parent.width
            height: 32
            tone: "muted"
            centered: true
            text: Words.get("BATTLE", "CHOOSE_BET")
        }
        ChipAmount {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 52
            maxWidth: parent.width
            model: root.view.currentBetText
        }
        Row {
            spacing: 12

            IconButton {
                objectName: "decBtn"
                icon: "minus"
                model: root.view.decBtn
                onClicked: root.view.OnIncDecBet(false)
            }
            GameSlider {
                objectName: "betSlider"
                width: root.width - poster.width - 180
                model: root.view.betSlider
            }
            IconButton {
                objectName: "incBtn"
                icon: "plus"
                model: root.view.incBtn
                onClicked: root.view.OnIncDecBet(true)
            }
        }
        Row {
            width: parent.width
            topPadding: 12
            spacing: 12

            Figure { key: "COMMISSION"; model: root.view.commissionText }
            Figure { key: "WIN_UP_TO"; model: root.view.uptoWinText; tone: "good" }
            Figure { key: "MY_CHIPS"; model: root.view.myChips }
        }
    }
    GameButton {
        objectName: "OnJoinBattleClick"
        anchors.bottom: parent.bottom
        x: (poster.width + 28 + parent.width - width) / 2
        width: 340
        height: 80
        size: 30
        kind: "green"
        text: Words.get("BATTLE", "JOIN")
        onClicked: root.view.OnJoinBattleClick()
    }
}
