pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The built-in avatars, with a tick on the player's.
GamePopup {
    id: root

    required property var view

    model: view.avatarSelectionPopup
    title: Words.get("MENU", "AVATAR.TITLE")
    panelWidth: 1160
    panelHeight: 400
    onCloseClicked: view.Close()

    GridView {
        id: grid
        cellWidth: Math.floor(width / 8)
        cellHeight: height / 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.view.profileImages
        delegate: Tappable {
            id: choice

            required property var row
            required property int index

            objectName: row.objectName
            width: grid.cellWidth
            height: grid.cellHeight
            onClicked: root.view.OnSelectProfileImage(row.objectName, index)

            Avatar {
                anchors.centerIn: parent
                size: 128
                scale: choice.pressed ? 0.94 : 1
                model: choice.row.profileImage

                Tick {
                    anchors { right: parent.right; bottom: parent.bottom }
                    visible: choice.row.isSelected.visible
                }
            }
        }
    }
}
