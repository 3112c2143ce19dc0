import QtQuick
import Velmora.Ui

// The card in a CardSlot. It turns over whenever it gets a new face.
PlayingCard {
    id: root

    onCardIdChanged: if (faceUp) turning.restart()
    onJokerChanged: if (joker) turning.restart()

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
}
