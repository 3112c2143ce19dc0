pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The chat panel. At a table it ends above the action bar, so that the player can still take their turn.
Stage {
    id: root

    required property var view
    // The club tab's page, between the heading and the emoji: its messages and its donations.
    property Component clubPage: null

    readonly property bool atTable: view.tableChatHeader.visible
    readonly property bool hasTabs: atTable && view.clubChatHeader.visible
    readonly property bool inClub: view.clubChatHeader.selected

    FloatingPanel {
        x: 8
        y: 8
        width: root.atTable ? 480 : 600
        height: root.atTable ? 610 : 704
        model: root.view.chatPanel
        title: root.hasTabs ? "" : Words.get("CHAT", root.atTable ? "TITLE.TABLE" : "TITLE.CLUB")
        closeName: "closeChatBtn"
        onCloseClicked: root.view.ShowChatPanel(false)

        Item {
            id: body

            readonly property real inset: 20
            readonly property real rowWidth: width - 2 * inset

            Tabs {
                x: body.inset
                y: 12
                width: body.rowWidth - 62
                height: 60
                visible: root.hasTabs

                TabButton {
                    objectName: "tableChatHeader"
                    height: 52
                    model: root.view.tableChatHeader
                    icon: "table"
                    text: Words.get("CHAT", "TAB.TABLE")
                    onClicked: root.view.OnTableTabClick()
                }
                TabButton {
                    objectName: "clubChatHeader"
                    height: 52
                    model: root.view.clubChatHeader
                    icon: "club"
                    text: Words.get("CHAT", "TAB.CLUB")
                    onClicked: root.view.OnClubTabClick()
                }
            }
            PanelBox {
                x: body.inset
                y: 80
                width: body.rowWidth
                height: (root.inClub ? emoji.y : quickMessages.y) - y - 6
                sunken: true

                ChatHistory {
                    anchors { fill: parent; margins: 10; rightMargin: 4 }
                    visible: !root.inClub
                    model: root.view.tableChat?.history ?? null
                }
                Lazy {
                    anchors { fill: parent; margins: 10; rightMargin: 4 }
                    visible: root.inClub
                    content: root.clubPage
                }
            }
            ListView {
                id: quickMessages
                x: body.inset
                y: emoji.y - height
                width: body.rowWidth
                height: 62
                visible: !root.inClub
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: root.view.quickMessages
                delegate: Tappable {
                    id: phrase

                    required property string modelData

                    objectName: "SendQuickMessage"
                    width: words.width + 36
                    height: quickMessages.height
                    caption: Words.phrase(modelData)
                    onClicked: root.view.SendQuickMessage(modelData)

                    ButtonFace {
                        anchors { fill: parent; topMargin: 5; bottomMargin: 5 }
                        kind: "plain"
                        depth: 3
                        radius: 24
                        pressed: phrase.pressed

                        GameLabel {
                            id: words
                            anchors.centerIn: parent
                            kind: "small"
                            bold: true
                            text: phrase.caption
                        }
                    }
                }
            }
            ListView {
                id: emoji
                x: body.inset
                y: input.y - height - 2
                width: body.rowWidth
                height: 62
                orientation: ListView.Horizontal
                clip: true
                model: root.view.emoji
                delegate: Tappable {
                    id: face

                    required property string modelData
                    required property int index

                    objectName: "SendEmoji"
                    width: 66
                    height: emoji.height
                    caption: modelData
                    onClicked: root.view.SendEmoji(index)

                    Pictogram {
                        anchors.centerIn: parent
                        size: 52
                        scale: face.pressed ? 0.85 : 1
                        text: face.modelData
                    }
                }
            }
            InputfieldFocused {
                id: input
                objectName: "chatMessageInputField"
                x: body.inset
                y: body.height - height - body.inset
                width: body.rowWidth - 74
                autoFocus: true
                model: root.view.chatMessageInputField
                placeholder: Words.get("CHAT", "PLACEHOLDER")
                onAccepted: root.view.OnEndEdit()
            }
            IconButton {
                objectName: "sendChatMessageBtn"
                x: body.width - width - body.inset
                y: input.y - 1
                model: root.view.sendChatMessageBtn
                kind: "gold"
                icon: "send"
                onClicked: root.view.SendMessage()
            }
        }
    }
}
