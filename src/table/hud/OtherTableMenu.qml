pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// Asks which game the second table is to be.
GamePopup {
    id: root

    required property var view

    model: view.menuCanvas
    title: Words.get("GAME", "OTHER.TITLE")
    panelWidth: 1040
    panelHeight: 320
    padding: 40
    closeName: "OnBackToGameClick"
    onCloseClicked: view.OnBackToGameClick()

    Row {
        id: tiles
        spacing: 14

        Repeater {
            // The key of the name and the picture; the first four in the order of TableType.
            model: [["TEENPATTI", "teenpatti"], ["VARIATION", "variation"], ["POKER", "poker"],
                    ["POKER_PATTI", "pokerpatti"], ["VIP", "vip"]]

            ChoiceTile {
                id: tile

                required property int index
                required property var modelData
                readonly property bool isVip: modelData[0] === "VIP"

                objectName: isVip ? "OnPlayVipClick" : "OnGameTypeClick"
                width: (tiles.width - 4 * tiles.spacing) / 5
                height: tiles.height
                caption: Words.get("GAME", "TABLE." + modelData[0])
                onClicked: isVip ? root.view.OnPlayVipClick() : root.view.OnGameTypeClick(index)

                Art {
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    source: `qrc:/assets/tiles/${tile.modelData[1]}.svg`
                }
            }
        }
    }
}
