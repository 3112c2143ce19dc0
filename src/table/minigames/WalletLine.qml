import QtQuick
import Velmora.Ui

// The wallet that a side game draws on.
Row {
    property alias model: amount.model

    spacing: 12

    GameLabel {
        anchors.verticalCenter: parent.verticalCenter
        kind: "small"
        tone: "muted"
        text: Words.get("GAME", "MINI_GAME.WALLET")
    }
    ChipAmount {
        id: amount
        anchors.verticalCenter: parent.verticalCenter
    }
}
