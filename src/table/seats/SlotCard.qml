import QtQuick
import Velmora.Ui

// The card in a CardSlot. It turns over whenever it gets a new face.
PlayingCard {
    id: root

    readonly property bool jokerFace: joker && !faceUp

    onCardIdChanged: if (faceUp) turning.restart()
    onJokerFaceChanged: if (jokerFace) turning.restart()

    transform: Scale {
        id: flip
        origin.x: root.width / 2
    }

    NumberAnimation {
        id: turning
        target: flip
        property: "xScale"
        from: 0.05
        to: 1
        duration: Theme.motionMs
        easing.type: Easing.OutCubic
    }
    Art {
        width: root.width
        height: root.height
        visible: root.jokerFace
        antialiasing: true
        source: root.jokerFace ? "qrc:/assets/cards/joker.svg" : ""
    }
}
