pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The table's stakes and limits as a row of tiles, and under them the rules of the game in play.
GamePopup {
    id: root

    required property var popupView
    readonly property var view: popupView.tableInfoView
    readonly property var figures: view.pokerPanel.visible
        ? [["BLINDS", view.bootAmount], ["MAX_BET", view.maxBet], ["PLAYERS", view.playerLimit]]
        : view.teenpattiPanel.visible
        ? [["BOOT", view.bootAmount], ["BLIND_LIMIT", view.blindLimit], ["MAX_BET", view.maxBet],
           ["POT_LIMIT", view.potLimit], ["PLAYERS", view.playerLimit]]
        : []

    model: popupView.tableInfoPanel
    title: Words.get("GAME", "INFO.TITLE")
    panelWidth: 920
    panelHeight: 420
    padding: 40
    onCloseClicked: popupView.OnCloseClick(model)

    Item {
        id: body

        Row {
            id: tiles
            spacing: 12

            Repeater {
                model: root.figures.length

                PanelBox {
                    id: tile

                    required property int index
                    readonly property var figure: root.figures[index] ?? ["", null]

                    width: (body.width + tiles.spacing) / root.figures.length - tiles.spacing
                    height: 104
                    sunken: true

                    GameLabel {
                        x: 8; y: 14; width: parent.width - 16
                        kind: "small"; tone: "muted"; centered: true
                        text: tile.figure[0] ? Words.get("GAME", "INFO." + tile.figure[0]) : ""
                    }
                    GameLabel {
                        x: 8; y: 46; width: parent.width - 16; height: 42
                        kind: "amount"; size: 28; centered: true
                        text: tile.figure[1]?.text ?? ""
                    }
                }
            }
        }
        GameLabel {
            anchors { fill: parent; topMargin: tiles.height + 12; leftMargin: 12; rightMargin: 12 }
            text: Words.phrase(root.view.tableDescriptionText.text)
            wrap: true
            centered: true
        }
    }
}
