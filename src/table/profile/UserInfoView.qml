pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// A player's profile, and over it a guest's change of name.
Item {
    id: root

    required property var view

    anchors.fill: parent

    GamePopup {
        model: root.view.panel
        title: Words.get("COMMON", "PROFILE.TITLE")
        panelWidth: 920
        panelHeight: 496
        closeName: "closeProfileBtn"
        onCloseClicked: root.view.HideUserInfoPanel()

        Item {
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: 300
                spacing: 4

                Item {
                    width: parent.width
                    height: 222

                    Avatar {
                        id: portrait
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 200
                        model: root.view.avatarImage
                        vip: root.view.vipProfileBG.visible

                        Tappable {
                            anchors.fill: parent
                            model: root.view.changeAvatarBtn
                            objectName: "ShowAvatarSelectionPopup"
                            onClicked: root.view.ShowAvatarSelectionPopup()
                        }
                        IconButton {
                            objectName: "changeAvatarBtn"
                            anchors.right: parent.right
                            y: 4
                            size: 52
                            kind: "gold"
                            icon: "edit"
                            model: root.view.changeAvatarBtn
                            onClicked: root.view.ShowAvatarSelectionPopup()
                        }
                    }
                    Plate {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        width: level.width + 36
                        height: 38
                        radius: 19
                        color: Theme.gold
                        borderWidth: 2
                        borderColor: Theme.goldLight

                        GameLabel {
                            id: level
                            anchors.centerIn: parent
                            size: 22
                            bold: true
                            color: Theme.ink
                            model: root.view.levelNumber
                        }
                    }
                }
                GameLabel {
                    width: parent.width
                    height: 48
                    kind: "heading"
                    size: 32
                    centered: true
                    model: root.view.displayName
                }
                GameLabel {
                    width: parent.width
                    height: 46
                    verticalAlignment: Text.AlignTop
                    kind: "small"
                    tone: "muted"
                    centered: true
                    model: root.view.userName
                }
                GameButton {
                    objectName: "addFriendBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 270
                    model: root.view.addFriendBtn
                    kind: ({ good: "green", bad: "red" })[model.tone] ?? "gold"
                    onClicked: root.view.OnFriendBtnClick()
                }
            }
            Grid {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                columns: 2
                spacing: 10

                ProfileFigure { icon: "chip"; key: "CHIPS"; figure: root.view.currentCoins }
                ProfileFigure { icon: "cards"; key: "HANDS_PLAYED"; figure: root.view.handsPlayed }
                ProfileFigure { icon: "arrow_up"; key: "HANDS_WON"; figure: root.view.handsWon }
                ProfileFigure { icon: "arrow_down"; key: "HANDS_LOST"; figure: root.view.handsLost }
                ProfileFigure { icon: "star"; key: "CHIPS_WON"; figure: root.view.coinsWon }
                ProfileFigure { icon: "crown"; key: "HIGHEST_POT"; figure: root.view.highestPotAmountWon }
                ProfileFigure { icon: "flag"; key: "BATTLE_CHIPS"; figure: root.view.battleChips }
                ProfileFigure { icon: "trophy"; key: "BATTLE_RANK"; figure: root.view.battleRank }
            }
        }
    }
    GamePopup {
        model: root.view.changeUserNamePanel
        title: Words.get("COMMON", "PROFILE.CHANGE_NAME")
        panelWidth: 620
        panelHeight: 300
        closeName: "closeNameBtn"
        onCloseClicked: root.view.OnChangeNameCloseClick()

        Item {
            NameField {
                objectName: "userNameInput"
                y: 12
                width: parent.width
                autoFocus: true
                model: root.view.userNameInput
                onAccepted: root.view.OnUpdateDisplayNameBtnClick()
            }
            GameButton {
                objectName: "OnUpdateDisplayNameBtnClick"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                text: Words.get("COMMON", "PROFILE.SAVE")
                onClicked: root.view.OnUpdateDisplayNameBtnClick()
            }
        }
    }
}
