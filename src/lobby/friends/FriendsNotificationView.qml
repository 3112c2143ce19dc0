pragma ComponentBehavior: Bound

import QtQuick
import Velmora.Ui

// Hangs from the top edge and leaves the rest of the screen free, since it may come in the middle of the player's turn.
MotionPanel {
    id: root

    required property var view
    readonly property bool closable: true
    readonly property bool open: visible && !model.leaving

    signal closeClicked

    function word(key) { return Words.get("MENU", "INVITATION." + key) }

    anchors.horizontalCenter: parent.horizontalCenter
    y: 12
    width: 800
    height: 196
    travelY: height + y
    model: view.notificationPanel
    onCloseClicked: view.RejectInvitation()
    onOpenChanged: OpenPopups.track(root, open)
    Component.onDestruction: OpenPopups.track(root, false)

    Lazy {
        anchors.fill: parent

        PanelBox {
            ornate: true

            Blocker {}
            Avatar { x: 36; y: 24; size: 112; model: root.view.profileImage }
            ChipAmount { x: 92 - width / 2; y: 140; maxWidth: 140; size: 20; model: root.view.chipsText }
            GameLabel {
                x: 176
                y: 24
                width: 360
                height: 44
                kind: "heading"
                size: 30
                model: root.view.friendNameText
            }
            GameLabel { x: 176; y: 66; width: 360; height: 32; size: 22; tone: "muted"; text: root.word("TEXT") }
            PanelBox {
                x: 176
                y: 108
                width: 364
                height: 64
                sunken: true

                GameLabel { x: 16; y: 4; width: 190; height: 26; kind: "small"; tone: "muted"; text: root.word("MODE") }
                GameLabel {
                    x: 16
                    y: 28
                    width: 196
                    height: 32
                    size: 22
                    bold: true
                    text: Words.phrase(root.view.modeType.text)
                }
                GameLabel {
                    x: 226
                    y: 4
                    width: 126
                    height: 26
                    kind: "small"
                    tone: "muted"
                    text: root.word("BOOT")
                }
                ChipAmount { x: 226; y: 30; maxWidth: 130; size: 22; model: root.view.bootAmount }
            }
            GameButton {
                objectName: "AcceptInvitation"
                x: 562
                y: 26
                width: 200
                kind: "green"
                text: Words.get("MENU", "FRIENDS.ACCEPT")
                onClicked: root.view.AcceptInvitation()
            }
            GameButton {
                objectName: "RejectInvitation"
                x: 562
                y: 104
                width: 200
                kind: "plain"
                text: Words.get("MENU", "FRIENDS.REJECT")
                onClicked: root.view.RejectInvitation()
            }
        }
    }
}
