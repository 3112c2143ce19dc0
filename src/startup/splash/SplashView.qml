import QtQuick
import Velmora.Ui

Item {
    id: root

    required property var view
    readonly property bool stopped: view.appUpdatePopup.visible || view.serverUpdatePopup.visible
                                    || view.serverDisconnectPopup.visible

    PalaceNight { versionText: root.view.versionText }
    Stage {
        GameTitle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
        }
        RotateLoading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 560
            size: 56
            visible: !root.stopped
        }
    }
    MessagePopup {
        model: root.view.appUpdatePopup
        title: Words.get("SPLASH", "UPDATE.TITLE")
        icon: "refresh"
        text: Words.get("SPLASH", "UPDATE.MESSAGE")
        acceptName: "OnUpdateAppClick"
        acceptText: Words.get("SPLASH", "UPDATE.BUTTON")
        onAccepted: root.view.OnUpdateAppClick()
    }
    MessagePopup {
        model: root.view.serverUpdatePopup
        title: Words.get("SPLASH", "MAINTENANCE.TITLE")
        icon: "clock"
        textModel: root.view.serverUpdateMessage
        text: Words.get("SPLASH", "MAINTENANCE.MESSAGE")
        acceptName: "OnServerPopupOkayClick"
        acceptKind: "gold"
        acceptText: Words.get("COMMON", "OK")
        onAccepted: root.view.OnServerPopupOkayClick()
    }
    MessagePopup {
        model: root.view.serverDisconnectPopup
        title: Words.get("COMMON", "NO_CONNECTION.TITLE")
        icon: "signal"
        text: Words.get("COMMON", "NO_CONNECTION.MESSAGE")
        acceptName: "OnServerDisconnectOkayClick"
        acceptText: Words.get("COMMON", "RETRY")
        onAccepted: root.view.OnServerDisconnectOkayClick()
    }
    // Over the popups, because it names what went wrong.
    Stage {
        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 630
            width: 1000
            centered: true
            model: root.view.loadingText
        }
    }
}
