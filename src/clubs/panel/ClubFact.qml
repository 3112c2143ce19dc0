import QtQuick
import Velmora.Ui

// A figure under its caption.
Column {
    id: root

    property alias model: value.model
    property alias size: value.size
    required property string key

    width: 120

    GameLabel {
        width: root.width
        height: 28
        kind: "small"
        tone: "muted"
        centered: true
        text: Words.get("MENU", root.key)
    }
    GameLabel {
        id: value
        width: root.width
        height: size * 1.4
        bold: true
        centered: true
    }
}
