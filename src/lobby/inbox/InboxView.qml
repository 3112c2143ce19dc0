pragma ComponentBehavior: Bound

import QtQuick
import Velmora.Ui

Item {
    id: root

    required property var view

    function word(key) { return Words.get("MENU", "INBOX." + key) }

    anchors.fill: parent

    GamePopup {
        model: root.view.inboxDetailsPanel
        title: root.word("TITLE")
        panelWidth: 960
        panelHeight: 610
        closeName: "OnBackClick"
        onCloseClicked: root.view.OnBackClick()

        Item {
            RowList {
                id: list

                anchors { fill: parent; bottomMargin: 84 }
                model: root.view.notificationDetailsList
                delegate: PlayerInboxDetailsView {}
            }
            EmptyState { anchors.centerIn: list; model: root.view.emptyInboxPanel; text: root.word("EMPTY") }
            EmptyState {
                anchors.centerIn: list
                model: root.view.fetchFailedPanel
                icon: "warning"
                text: root.word("FAILED")
            }
            RotateLoading { anchors.centerIn: list; visible: root.view.loaderObject.visible }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                spacing: 32

                GameButton {
                    objectName: "OpenConfimationPanel"
                    width: 280
                    interactable: list.count > 0
                    kind: "plain"
                    icon: "delete"
                    text: root.word("DELETE_ALL")
                    onClicked: root.view.OpenConfimationPanel()
                }
                GameButton {
                    objectName: "composeButton"
                    model: root.view.composeButton
                    width: 280
                    icon: "edit"
                    text: root.word("COMPOSE")
                    onClicked: root.view.OnComposeClick()
                }
            }
        }
    }
    NotificationInfoView { view: root.view.notificationInfoView }
    MessagePopup {
        model: root.view.confirmationPanel
        title: root.word("DELETE_ALL")
        icon: "delete"
        text: root.word("DELETE_ALL_QUESTION")
        closable: true
        acceptName: "DeleteAllClick"
        acceptKind: "red"
        acceptText: root.word("DELETE_ALL")
        rejectText: Words.get("COMMON", "CANCEL")
        onAccepted: root.view.DeleteAllClick()
        onRejected: root.view.OpenConfimationPanel()
        onCloseClicked: rejected()
    }
}
