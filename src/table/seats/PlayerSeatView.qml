import QtQuick
import Velmora.Ui

// The local player's large hand, with the button that turns it or the name of what it holds.
Item {
    id: root

    required property var view
    required property bool poker

    NumberAnimation on scale { from: 0.55; to: 1; duration: Theme.motionMs; easing.type: Easing.OutBack }

    CardView {
        anchors.fill: parent
        view: root.view.cardView
        cardWidth: root.poker ? 98 : 108
        // Poker's two lie apart, so that an outline shows all round.
        step: view.cardStatus.visible ? 62 : root.poker ? 104 : 84
        spread: 5
        dimmed: root.view.packedHand.visible
    }
    GameButton {
        objectName: "seeCardsBtn"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 204
        height: 60
        model: root.view.seeCardsBtn
        kind: "blue"
        icon: "eye"
        size: 22
        text: Words.get("GAME", "seeCards")
        onClicked: root.view.OnSeeCardsClick()
    }
    SeatTag {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -4 }
        visible: root.view.handInfoText.visible
        maxWidth: 230
        size: Theme.bodySize
        kind: root.view.packedHand.visible ? "red" : "plain"
        text: Words.phrase(root.view.handInfoText.text)
    }
}
