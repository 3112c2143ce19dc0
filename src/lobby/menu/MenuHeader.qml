import QtQuick
import Velmora.Ui

// The player's portrait, level and chips, and the ways to more chips and to VIP status.
Band {
    id: root

    required property var view

    Tappable {
        objectName: "ShowUserInfoPanelBtnClick"
        width: 350
        height: parent.height
        onClicked: root.view.ShowUserInfoPanelBtnClick()

        Avatar {
            y: 6
            size: 92
            model: root.view.userProfileImage
            frame: root.view.userProfilePicFrame.source
        }
        GameLabel {
            x: 106
            y: 14
            width: parent.width - x
            height: 40
            kind: "heading"
            model: root.view.userNameText
        }
        Icon {
            x: 106
            y: 58
            name: "star"
            size: 26
            tint: "gold"
        }
        GameLabel {
            x: 138
            y: 55
            width: parent.width - x
            height: 32
            size: 22
            bold: true
            tone: "gold"
            model: root.view.userLevel
        }
    }
    ChipAmount {
        anchors.verticalCenter: parent.verticalCenter
        x: 366
        size: 34
        maxWidth: 220
        plate: true
        model: root.view.coins
    }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        GameButton {
            objectName: "showAdsBtn"
            width: 276
            model: root.view.showAdsBtn
            kind: "green"
            icon: "video"
            size: 22
            onClicked: root.view.OnShowAdClick()
        }
        GameButton {
            objectName: "becomeVipBtn"
            width: 210
            model: root.view.becomeVipBtn
            icon: "crown"
            size: 22
            text: Words.get("MENU", "VIP.BECOME")
            onClicked: root.view.OnBecomeVipClick()
        }
        IconButton {
            objectName: "ShowSettingsPanel"
            icon: "settings"
            onClicked: root.view.ShowSettingsPanel()
        }
    }
}
