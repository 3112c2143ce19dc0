pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The slot machine: the jackpot in lights, three reels, the lever and the stake.
FloatingPanel {
    id: root

    required property var view

    width: 470
    height: 534
    model: view.panel
    title: Words.get("GAME", "SLOTS.TITLE")
    closeName: "OnSlotCloseClick"

    Item {
        Plate {
            id: cabinet
            x: 22
            y: 78
            width: 356
            height: 330
            radius: 22
            color: Theme.felts.pokerPatti.base
            borderWidth: 3
            borderColor: Theme.gold
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.felts.pokerPatti.light }
                GradientStop { position: 1; color: Theme.felts.pokerPatti.dark }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                spacing: 14

                Repeater {
                    model: 13

                    Plate {
                        required property int index

                        width: 11
                        height: 11
                        radius: 6
                        color: index % 2 ? Theme.gold : Theme.ivory
                    }
                }
            }
            PanelBox {
                x: 14
                y: 28
                width: cabinet.width - 28
                height: 80
                sunken: true
                borderColor: Theme.goldDark

                Pictogram { x: 8; y: 14; size: 50; text: "👑" }
                Pictogram { x: parent.width - width - 8; y: 14; size: 50; text: "👑" }
                GameLabel {
                    x: 62
                    y: 4
                    width: parent.width - 2 * x
                    kind: "small"
                    bold: true
                    centered: true
                    font.letterSpacing: 3
                    text: Words.get("GAME", "SLOTS.JACKPOT")
                }
                GameLabel {
                    x: 62
                    y: 28
                    width: parent.width - 2 * x
                    height: 48
                    kind: "amount"
                    size: 38
                    centered: true
                    model: root.view.jackpotAmount
                }
            }
            Plate {
                id: reels
                x: 14
                y: 118
                width: cabinet.width - 28
                height: 196
                radius: 8
                color: Theme.gold

                Row {
                    anchors.centerIn: parent
                    spacing: 4

                    Repeater {
                        model: root.view.cardsInSlot

                        SlotReel {
                            width: 104
                            height: reels.height - 8
                        }
                    }
                }
                // The marks of the pay line.
                Repeater {
                    model: [0, reels.width]

                    Plate {
                        required property real modelData

                        x: modelData - width / 2
                        y: (reels.height - height) / 2
                        width: 18
                        height: 18
                        radius: 3
                        rotation: 45
                        color: Theme.red
                        borderWidth: 2
                        borderColor: Theme.goldLight
                    }
                }
            }
            // Over the jackpot, so that the winning symbols stay in view.
            Verdict {
                x: 14
                y: 24
                width: cabinet.width - 28
                model: root.view.gameOverPanel
                title: root.view.gameOverTitle
                amount: root.view.winAmount
            }
        }
        SlotLever {
            objectName: "leverSlider"
            x: cabinet.x + cabinet.width + 2
            y: 130
            height: 278
            model: root.view.leverSlider
        }
        GameLabel {
            x: cabinet.x + cabinet.width + 4
            y: 96
            width: 70
            kind: "small"
            tone: "muted"
            centered: true
            text: Words.get("GAME", "SLOTS.PULL")
        }
        WalletLine {
            anchors.horizontalCenter: cabinet.horizontalCenter
            y: 414
            model: root.view.walletAmountText
        }
        Stepper {
            x: cabinet.x
            y: 450
            width: cabinet.width
            plusMinus: true
            text: Words.get("GAME", "MINI_GAME.STAKE") + " " + root.view.betAmountText.text
            previousName: "decreaseBetBtn"
            previousModel: root.view.decreaseBetBtn
            nextName: "increaseBetBtn"
            nextModel: root.view.increaseBetBtn
            onPrevious: root.view.DecreaseBetBtnClick()
            onNext: root.view.IncreaseBetBtnClick()
        }
    }
}
