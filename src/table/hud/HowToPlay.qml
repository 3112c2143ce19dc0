pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The rules of the table's game, its hands, and for the Teen Patti family its variations.
Item {
    id: root

    property bool poker: false
    property var rules: poker ? pokerRules : teenPattiRules
    property bool hasVariations: !poker
    property int page: 0

    readonly property var teenPattiRules: [
        ["cards", "RULES.DEAL"], ["eye", "RULES.BLIND"], ["chip", "RULES.TURN"],
        ["switch", "RULES.SIDESHOW"], ["trophy", "RULES.SHOW"]]
    readonly property var pokerRules: [
        ["chip", "RULES.BLINDS"], ["cards", "RULES.BOARD"], ["play", "RULES.BETTING"],
        ["star", "RULES.ALL_IN"], ["trophy", "RULES.SHOWDOWN"]]
    readonly property var variations: [
        ["arrow_down", "MODE.MUFLIS"], ["star", "MODE.AK47"], ["crown", "MODE.JOKER"],
        ["refresh", "MODE.REVOLVING_JOKER"], ["arrow_up", "RULES.POKER_PATTI"]]

    Tabs {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        width: 780

        TabButton {
            objectName: "rulesTab"
            text: Words.get("GAME", "RULES.TAB_RULES")
            selected: root.page === 0
            onClicked: root.page = 0
        }
        TabButton {
            objectName: "handsTab"
            text: Words.get("GAME", "RULES.TAB_HANDS")
            selected: root.page === 1
            onClicked: root.page = 1
        }
        TabButton {
            objectName: "variationsTab"
            visible: root.hasVariations
            text: Words.get("GAME", "RULES.TAB_VARIATIONS")
            selected: root.page === 2
            onClicked: root.page = 2
        }
    }
    Item {
        anchors { fill: parent; topMargin: tabs.height + 14 }

        RulesPage {
            anchors.fill: parent
            visible: root.page !== 1
            topics: root.page === 2 ? root.variations : root.rules
        }
        Lazy {
            anchors.fill: parent
            visible: root.page === 1

            HandRankings { poker: root.poker }
        }
    }
}
