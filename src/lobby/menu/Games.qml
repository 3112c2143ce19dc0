pragma Singleton
import QtQuick
import Velmora.Ui

// How each game looks in the lobby. `key` names its texts in the language files.
QtObject {
    readonly property var byTableType: [
        { key: "TEEN_PATTI", button: "teenPattiBtn", art: art("teenpatti"), felt: Theme.felts.teenPatti },
        { key: "VARIATIONS", button: "variationBtn", art: art("variation"), felt: Theme.felts.variation },
        { key: "POKER", button: "pokerBtn", art: art("poker"), felt: Theme.felts.poker },
        { key: "POKER_PATTI", button: "pokerPattiBtn", art: art("pokerpatti"), felt: Theme.felts.pokerPatti }
    ]
    readonly property var vip: ({ key: "VIP", art: art("vip"), felt: { light: "#B9772A", base: "#7A4514", dark: "#40210A" } })
    readonly property var battle: ({ key: "BATTLE", art: art("battle"), felt: Theme.felts.battle })

    function art(name) {
        return `qrc:/assets/tiles/${name}.svg`
    }

    function nameOf(game) {
        return Words.get("MENU", `GAMES.${game.key}`)
    }

    function blurbOf(game) {
        return Words.get("MENU", `GAMES.${game.key}_BLURB`)
    }
}
