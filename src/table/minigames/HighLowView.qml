pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// High-Low: the card shown, the card to come, the stake and the two guesses.
FloatingPanel {
    id: root

    required property var controller
    readonly property var view: controller.highLowView

    // Turns over whenever it becomes another card.
    component TurningCard: PlayingCard {
        id: card

        y: 14
        width: 116
        transform: Scale {
            id: turn
            origin.x: card.width / 2
        }
        onCardIdChanged: turning.restart()

        NumberAnimation {
            id: turning
            target: turn
            property: "xScale"
            from: 0
            to: 1
            duration: Theme.motionMs
            easing.type: Easing.OutCubic
        }
    }

    width: 450
    height: 534
    model: view.panel
    title: Words.get("GAME", "HIGH_LOW.TITLE")
    closeName: "OnHighLowCloseClick"

    Item {
        Plate {
            id: felt
            x: 22
            y: 78
            width: parent.width - 44
            height: 232
            color: Theme.felts.poker.base
            borderWidth: 2
            borderColor: Theme.goldDark
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.felts.poker.light }
                GradientStop { position: 1; color: Theme.felts.poker.dark }
            }

            TurningCard { x: 40; model: root.view.leftCard }
            TurningCard { x: felt.width - width - 40; model: root.view.rightCard }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 72
                name: "high_low"
                tint: "gold"
                size: 48
            }
            GameLabel {
                x: 12
                y: 186
                width: felt.width - 24
                height: 36
                visible: !verdict.visible
                kind: "small"
                centered: true
                text: Words.get("GAME", "HIGH_LOW.RULE")
            }
            Verdict {
                id: verdict
                x: 10
                y: felt.height - height - 8
                width: felt.width - 20
                model: root.view.gameOverPanel
                title: root.view.gameOverText
                amount: root.view.gameOverMoney
            }
        }
        WalletLine {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 320
            model: root.view.currentBankAmountText
        }
        Stepper {
            x: felt.x
            y: 360
            width: 286
            plusMinus: true
            text: Words.get("GAME", "MINI_GAME.STAKE") + " " + root.view.currentBetText.text
            previousName: "reduceBet"
            previousModel: root.view.reduceBet
            nextName: "increaseBet"
            nextModel: root.view.increaseBet
            onPrevious: root.controller.OnReduceBetClick()
            onNext: root.controller.OnIncreaseBetClick()
        }
        GameButton {
            objectName: "clearBet"
            anchors.right: felt.right
            y: 362
            width: 110
            height: 64
            size: 22
            kind: "plain"
            model: root.view.clearBet
            text: Words.get("GAME", "HIGH_LOW.CLEAR")
            onClicked: root.controller.OnClearBetClick()
        }
        GameButton {
            objectName: "lowBtn"
            x: felt.x
            y: 440
            width: 196
            height: 72
            kind: "blue"
            icon: "arrow_down"
            model: root.view.lowBtn
            text: Words.get("GAME", "HIGH_LOW.LOW")
            onClicked: root.controller.OnLowClick()
        }
        GameButton {
            objectName: "highBtn"
            anchors.right: felt.right
            y: 440
            width: 196
            height: 72
            kind: "green"
            icon: "arrow_up"
            model: root.view.highBtn
            text: Words.get("GAME", "HIGH_LOW.HIGH")
            onClicked: root.controller.OnHighClick()
        }
    }
}
