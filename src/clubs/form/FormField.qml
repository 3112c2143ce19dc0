import QtQuick
import Velmora.Ui

// A caption over the control that is its child.
Column {
    id: root

    required property string key

    GameLabel {
        x: 6
        width: root.width - 12
        height: 30
        kind: "small"
        bold: true
        tone: "gold"
        text: Words.get("MENU", root.key)
    }
}
