import QtQuick

// An item that slides, scales and fades as its AnimateUI says. With a plain Panel it only shows and hides.
Item {
    id: root

    property var model: null
    // How far one unit of the model's offset is: by default far enough to clear an edge that the panel touches.
    property real travelX: width
    property real travelY: height

    visible: !model || model.visible
    scale: model?.scale ?? 1
    opacity: model?.color?.a ?? 1
    transform: Translate {
        x: (root.model?.offset?.x ?? 0) * root.travelX
        y: (root.model?.offset?.y ?? 0) * root.travelY
    }

    // A second tap on a panel that is already leaving must not repeat the first one's action.
    Blocker {
        z: 1000
        visible: root.model?.leaving ?? false
    }
}
