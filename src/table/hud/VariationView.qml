pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// Names the variation in play, in the middle of the felt, with the cards that are wild.
Lazy {
    id: root

    required property var view
    readonly property int mode: view.currentActiveGameMode.value
    readonly property string key: "MODE." + (["MUFLIS", "AK47", "JOKER", "REVOLVING_JOKER"][mode - 1] ?? "MUFLIS")
    readonly property var cards: [[], [52, 38, 3, 19], [view.jokerCard.value],
        [view.revolvingJokerCard1.value, view.revolvingJokerCard2.value, view.revolvingJokerCard3.value]][mode - 1] ?? []

    anchors.horizontalCenter: parent.horizontalCenter
    y: 302
    width: 440
    height: 96
    visible: view.panel.visible && view.currentActiveGameMode.visible

    Item {
        Plate {
            anchors { fill: content; leftMargin: -20; rightMargin: -20 }
            color: "#40000000"
            borderWidth: 1
            borderColor: "#66F2C14E"
        }
        Row {
            id: content
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height
            spacing: 18

            Column {
                anchors.verticalCenter: parent.verticalCenter

                GameLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    maxWidth: 220; kind: "title"; size: 28
                    text: Words.get("GAME", root.key)
                }
                GameLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    maxWidth: 220; kind: "small"
                    text: Words.get("GAME", root.mode === 1 ? "MODE.LOWEST_WINS" : "MODE.WILD")
                }
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.cards.length > 0
                spacing: root.cards.length > 3 ? -20 : -4

                Repeater {
                    model: root.cards.length

                    PlayingCard {
                        required property int index

                        width: 56
                        cardId: root.cards[index] ?? 0
                    }
                }
            }
        }
    }
}
