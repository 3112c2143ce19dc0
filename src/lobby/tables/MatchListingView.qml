pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The table list: a whole page over its scene.
MotionPanel {
    id: root

    required property var view

    readonly property bool closable: true
    readonly property bool isPopup: true
    readonly property bool vip: view.vipBottomPanel.visible
    readonly property var game: Games.byTableType[view.tableType.value] ?? Games.byTableType[0]

    signal closeClicked

    anchors.fill: parent
    model: view.availableMatchesPanel
    onCloseClicked: view.OnBackBtnClick()
    onVisibleChanged: OpenPopups.track(root, visible)
    Component.onCompleted: OpenPopups.track(root, visible)
    Component.onDestruction: OpenPopups.track(root, false)

    Lazy {
        anchors.fill: parent

        Item {
            Blocker {}
            Backdrop {}

            Band {
                IconButton {
                    objectName: "OnBackBtnClick"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "back"
                    onClicked: root.closeClicked()
                }
                TitlePlaque {
                    anchors.centerIn: parent
                    width: 520
                    model: root.view.lobbyTitle
                }
                ChipAmount {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    size: 34
                    plate: true
                    model: root.view.playerCoins
                }
            }

            Stage {
                MatchSearchCard {
                    x: 40
                    y: 124
                    width: 282
                    height: 572
                    view: root.view
                    game: root.game
                    look: root.vip ? Games.vip : root.game
                }
                MatchTable {
                    x: 346
                    y: 124
                    width: 894
                    height: root.vip ? 492 : 572
                    view: root.view
                    showsBlinds: root.game.key === "POKER"
                }
                Tabs {
                    x: 346
                    y: 632
                    width: 894
                    visible: root.vip

                    Repeater {
                        model: Games.byTableType

                        TabButton {
                            required property int index
                            required property var modelData

                            objectName: "PlayVipTableTypeBtnClick"
                            width: 886 / Games.byTableType.length
                            text: Games.nameOf(modelData)
                            selected: index === root.view.tableType.value
                            onClicked: root.view.PlayVipTableTypeBtnClick(index)
                        }
                    }
                }
            }
        }
    }
}
