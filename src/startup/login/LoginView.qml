import QtQuick
import Velmora.Ui

Item {
    id: root

    required property var view

    // A popup that only informs: its button, its cross and the back key all close it.
    component Notice: MessagePopup {
        closable: true
        acceptKind: "gold"
        acceptText: Words.get("COMMON", "OK")
        onCloseClicked: accepted()
    }

    PalaceNight { versionText: root.view.versionText }
    Stage {
        GameTitle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 530
            spacing: 40

            GameButton {
                objectName: "FBLoginBtnClick"
                width: 380
                height: 84
                kind: "blue"
                icon: "friends"
                text: Words.get("LOGIN", "SOCIAL")
                onClicked: root.view.FBLoginBtnClick()
            }
            GameButton {
                objectName: "GuestLoginBtnClick"
                width: 380
                height: 84
                icon: "play"
                text: Words.get("LOGIN", "GUEST")
                onClicked: root.view.GuestLoginBtnClick()
            }
        }
        LocalizedText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 636
            kind: "small"
            tone: "muted"
            container: "LOGIN"
            key: "SMALL_PRINT"
        }
    }
    GamePopup {
        model: root.view.enterNamePanel
        title: Words.get("LOGIN", "NAME.TITLE")
        panelWidth: 640
        panelHeight: 356
        closable: false

        Column {
            spacing: 24

            LocalizedText {
                width: parent.width
                centered: true
                container: "LOGIN"
                key: "NAME.QUESTION"
            }
            NameField {
                objectName: "userName"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480
                model: root.view.userName
                placeholder: Words.get("LOGIN", "NAME.PLACEHOLDER")
                autoFocus: true
                onAccepted: root.view.OnSubmit()
            }
            // Room for the field to say that the name is empty.
            Item {
                width: 1
                height: 16
            }
            GameButton {
                objectName: "OnSubmit"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                kind: "green"
                text: Words.get("LOGIN", "NAME.SUBMIT")
                onClicked: root.view.OnSubmit()
            }
        }
    }
    Notice {
        model: root.view.multipleSessionPopup
        title: Words.get("LOGIN", "SECOND_DEVICE.TITLE")
        icon: "lock"
        text: Words.get("LOGIN", "SECOND_DEVICE.MESSAGE")
        acceptName: "HideMultipleSessionPopup"
        onAccepted: root.view.HideMultipleSessionPopup()
    }
    Notice {
        model: root.view.disconnectPopup
        title: Words.get("COMMON", "NO_CONNECTION.TITLE")
        icon: "signal"
        text: Words.get("COMMON", "NO_CONNECTION.MESSAGE")
        acceptName: "HideDisconnectPopup"
        onAccepted: root.view.HideDisconnectPopup()
    }
    Notice {
        model: root.view.fbLoginErrorPanel
        title: Words.get("LOGIN", "SOCIAL_ERROR.TITLE")
        icon: "warning"
        textModel: root.view.fbLoginErrorText
        text: Words.get("LOGIN", "SOCIAL_ERROR.MESSAGE")
        acceptName: "HideFbErrorPopup"
        onAccepted: root.view.HideFbErrorPopup()
    }
    Notice {
        model: root.view.bannedInfoPanel
        title: Words.get("LOGIN", "BANNED.TITLE")
        icon: "block"
        panelWidth: 820
        panelHeight: 460
        textModel: root.view.bannedText
        acceptName: "HideBannedUserInfo"
        onAccepted: root.view.HideBannedUserInfo()
    }
}
