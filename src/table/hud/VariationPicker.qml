pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The dealer's choice of the next hand's variation, against the clock.
GamePopup {
    id: root

    required property var view

    model: view.chooseGameModePanel
    title: Words.get("GAME", "MODE.CHOOSE")
    panelWidth: 1000
    panelHeight: 470
    padding: 36
    closeName: "OnCloseClick"
    onCloseClicked: view.OnCloseClick()

    Item {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            Repeater {
                // In the order of GameMode, from 1: the button, the key of the name, and the cards that picture it.
                model: [["muflisBtn", "MUFLIS", [1, 15, 43]], ["ak47Btn", "AK47", [52, 38, 3, 19]],
                        ["jokerBtn", "JOKER", [0, 36]], ["rJokerBtn", "REVOLVING_JOKER", [8, 24, 44]]]

                ChoiceTile {
                    id: tile

                    required property int index
                    required property var modelData
                    readonly property var cards: modelData[2]

                    objectName: modelData[0]
                    width: 220
                    height: 312
                    model: root.view[modelData[0]]
                    caption: Words.get("GAME", "MODE." + modelData[1])
                    detail: Words.get("GAME", `MODE.${modelData[1]}.HINT`)
                    onClicked: root.view.OnVariationClick(index + 1)

                    Repeater {
                        model: tile.cards.length

                        PlayingCard {
                            required property int index
                            readonly property real spread: index - (tile.cards.length - 1) / 2

                            x: (tile.width - width) / 2 + 26 * spread
                            y: 18
                            width: 80
                            transformOrigin: Item.Bottom
                            rotation: 8 * spread
                            cardId: tile.cards[index]
                            joker: tile.index > 1 && cardId > 0
                        }
                    }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 10

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 34; tint: "gold" }
            GameLabel { width: 44; kind: "amount"; size: 34; model: root.view.selectionTimerText }
        }
    }
}
