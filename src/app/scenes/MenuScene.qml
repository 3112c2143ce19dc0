import QtQuick
import Velmora.Ui

Row {
    id: root

    required property var scene

    anchors.centerIn: parent
    spacing: 32

    GameLabel { model: root.scene.userName }
    ChipAmount { model: root.scene.userChips }
}
