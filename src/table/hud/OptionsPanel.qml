pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The table's menu, which slides in from the left.
Item {
    id: root

    required property var view
    required property var popupView
    required property var exitCaption
    readonly property var model: popupView.OptionsPopup
    readonly property bool closable: true

    signal closeClicked

    anchors.fill: parent
    visible: model.visible
    onVisibleChanged: OpenPopups.track(root, visible)
    onCloseClicked: popupView.OnCloseClick(model)

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: 1 + root.model.offset.x
        // A menu on its way out already lets the table have its taps.
        enabled: !root.model.leaving

        Blocker {}
        Tappable {
            objectName: "closeBtn"
            anchors { fill: parent; leftMargin: drawer.x + drawer.width }
            onClicked: root.closeClicked()
        }
    }
    MotionPanel {
        id: drawer
        x: 12
        y: 12
        width: 400
        height: 396
        travelX: x + width
        model: root.model

        Lazy {
            anchors.fill: parent

            PanelBox {
                ornate: true

                Column {
                    anchors.centerIn: parent
                    spacing: 16

                    GameButton {
                        objectName: "OnHowToPlayClick"
                        width: 320; kind: "plain"; icon: "help"
                        text: Words.get("GAME", "OPTION.HOWTOPLAY")
                        onClicked: root.view.OnHowToPlayClick()
                    }
                    GameButton {
                        objectName: "standupBtn"
                        width: 320; kind: "plain"; icon: "stand_up"
                        model: root.view.standupBtn
                        text: Words.get("GAME", "OPTION.STANDUP")
                        onClicked: root.view.OnStandupClick()
                    }
                    GameButton {
                        objectName: "optionSwitchTableBtn"
                        width: 320; kind: "plain"; icon: "switch"
                        model: root.view.optionSwitchTableBtn
                        text: Words.get("GAME", "OPTION.SWITCHTABLE")
                        onClicked: root.view.OnSwitchTableClick()
                    }
                    GameButton {
                        objectName: "exitToLobby"
                        width: 320; kind: "red"; icon: "exit"
                        text: root.exitCaption.text
                        onClicked: root.view.OnExitClick()
                    }
                }
            }
        }
    }
}
