pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The player above, the games in the middle, the dock below. Nothing here moves by itself.
Item {
    id: root

    required property var view

    anchors.fill: parent

    BackgroundRepeater {
        anchors { left: parent.left; right: parent.right; bottom: dock.top }
        height: 360
        spriteWidth: 1280
        scrollSpeed: 0
        opacity: 0.55
        source: "qrc:/assets/art/skyline.svg"
    }

    Stage {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 128
            spacing: 24

            Repeater {
                model: [root.view.activePlayerTp, root.view.activePlayerVar, root.view.activePlayerPoker,
                        root.view.activePlayerPP]

                GameTile {
                    required property int index
                    required property var modelData

                    objectName: game.button
                    game: Games.byTableType[index]
                    count: modelData
                    onClicked: root.view.OnPlayClick(index)
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 466
            spacing: 24

            GameBanner {
                objectName: "vipTablesBtn"
                game: Games.vip
                count: root.view.activePlayerVip
                onClicked: root.view.OnPlayVipClick()
            }
            GameBanner {
                objectName: "battleBtn"
                game: Games.battle
                count: root.view.activePlayerTpBattle
                onClicked: root.view.OnPlayTpBattleClick()
            }
        }
    }

    MenuHeader { view: root.view }
    MenuDock {
        id: dock
        view: root.view
    }
}
