import QtQuick

// A card: its face for an id from 1 to 52, for any other its back, or as a `joker` the joker's own face.
// Set the width; the height follows.
Item {
    id: root

    property var model: null
    property int cardId: model?.cardId ?? model?.value ?? 0
    property bool highlighted: model?.highlighted ?? false
    property bool dimmed: model?.dimmed ?? false
    property bool joker: model?.joker ?? false
    readonly property bool faceUp: cardId >= 1 && cardId <= 52
    readonly property real radius: width * 0.09

    visible: !model || model.visible
    implicitWidth: 90
    implicitHeight: Math.round(width * 1.4)

    Art {
        anchors { fill: parent; margins: -root.width * 0.12 }
        visible: root.highlighted
        fillMode: Image.Stretch
        source: root.highlighted ? "qrc:/assets/cards/glow.svg" : ""
    }
    Art {
        // The pictures have a clear margin.
        x: -Math.round(root.width * 0.02)
        y: x
        width: root.width - 2 * x
        height: root.height - 2 * x
        fillMode: Image.Stretch
        antialiasing: true
        source: `qrc:/assets/cards/${root.faceUp ? "card_" + root.cardId : root.joker ? "joker" : "back"}.svg`
    }
    Art {
        x: root.width * 0.03
        y: root.height - height - x
        width: root.width * 0.42
        height: width
        visible: root.joker && root.faceUp
        source: root.joker ? "qrc:/assets/cards/joker_mark.svg" : ""
    }
    Plate {
        anchors.fill: parent
        visible: root.dimmed
        radius: root.radius
        color: Qt.alpha(Theme.night, 0.55)
    }
}
