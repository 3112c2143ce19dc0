import QtQuick
import Velmora.Ui

// The bubbles of a ChatHistory, with the newest in view.
RowList {
    spacing: 8
    followEnd: true
    emptyIcon: "chat"
    emptyText: Words.get("CHAT", "EMPTY")
    delegate: ChatItemView {
        width: ListView.view?.rowWidth ?? 0
    }

    Component.onCompleted: positionViewAtEnd()
}
