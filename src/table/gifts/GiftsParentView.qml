pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The gift shop. It lies on the felt, inside the ring of seats, so that the player sees their gift arrive.
FloatingPanel {
    id: root

    required property var view

    x: (parent.width - width) / 2
    y: 150
    width: 680
    height: 320
    model: view.giftPanel
    title: Words.get("GAME", "GIFTS.TITLE")
    closeName: "closeGiftsBtn"
    onCloseClicked: view.OnCloseClick()

    Item {
        ListView {
            id: shelf

            readonly property int perPage: 5
            readonly property int pages: Math.ceil(count / perPage)
            readonly property int page: Math.round((contentX - originX) / width)

            function turnTo(wanted) {
                turning.to = originX + Math.max(0, Math.min(wanted * width, contentWidth - width))
                turning.restart()
            }

            anchors.horizontalCenter: parent.horizontalCenter
            y: 78
            width: 520
            height: 126
            orientation: ListView.Horizontal
            snapMode: ListView.SnapToItem
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: root.view.itemButtons
            delegate: Tappable {
                id: gift

                required property var row
                required property int index

                objectName: "SetItemButton"
                width: shelf.width / shelf.perPage
                height: shelf.height
                caption: row.picture
                onClicked: root.view.SetItemButton(index)

                Plate {
                    anchors { fill: parent; margins: 3 }
                    color: gift.row.selected ? "#5C3F17" : Theme.well
                    borderWidth: gift.row.selected ? 3 : 1
                    borderColor: gift.row.selected ? Theme.gold : Theme.line
                }
                Pictogram {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    size: 72
                    scale: gift.pressed ? 0.88 : 1
                    text: gift.row.picture
                }
                GameLabel {
                    x: 8
                    y: 86
                    width: parent.width - 16
                    kind: "amount"
                    size: 22
                    centered: true
                    text: gift.row.text
                }
            }

            NumberAnimation on contentX {
                id: turning
                running: false
                duration: Theme.motionMs
                easing.type: Easing.OutCubic
            }
        }
        IconButton {
            objectName: "previousGiftsBtn"
            anchors { right: shelf.left; rightMargin: 6; verticalCenter: shelf.verticalCenter }
            size: 52
            icon: "arrow_left"
            interactable: !shelf.atXBeginning
            onClicked: shelf.turnTo(shelf.page - 1)
        }
        IconButton {
            objectName: "nextGiftsBtn"
            anchors { left: shelf.right; leftMargin: 6; verticalCenter: shelf.verticalCenter }
            size: 52
            icon: "arrow_right"
            interactable: !shelf.atXEnd
            onClicked: shelf.turnTo(shelf.page + 1)
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: shelf.bottom; topMargin: 4 }
            spacing: 8

            Repeater {
                model: shelf.pages

                Plate {
                    required property int index

                    width: 10
                    height: 10
                    radius: 5
                    color: index === shelf.page ? Theme.gold : Theme.line
                }
            }
        }
        CheckBox {
            objectName: "toggleButton"
            x: shelf.x + 3
            y: 230
            width: 280
            model: root.view.toggleButton
            text: Words.get("GAME", "GIFTS.TO_ALL")
            onToggled: root.view.SendToAll()
        }
        GameButton {
            objectName: "sendGiftButton"
            anchors { right: shelf.right; rightMargin: 3 }
            y: 229
            model: root.view.sendGiftButton
            icon: "gift"
            text: Words.get("GAME", "GIFTS.SEND")
            onClicked: root.view.SendGift()
        }
    }
}
