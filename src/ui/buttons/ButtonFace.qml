import QtQuick

// The raised, glossy body of a button. Its children lie on the face and sink with it.
Item {
    id: root

    property string kind: "gold"
    property bool pressed: false
    property real radius: Theme.radius
    property real depth: 5
    readonly property var colors: Theme.faces[enabled ? kind : "disabled"] ?? Theme.faces.plain
    readonly property string iconTint: enabled && kind === "gold" ? "dark" : "ivory"
    default property alias content: face.data

    function shade(downwards) {
        return Qt.tint(colors.top, Qt.alpha(colors.bottom, downwards))
    }

    Plate {
        y: root.depth
        width: root.width
        height: root.height - root.depth
        radius: root.radius
        color: root.colors.lip
    }
    Plate {
        id: face
        y: root.pressed ? root.depth - 1 : 0
        width: root.width
        height: root.height - root.depth
        radius: root.radius
        color: root.shade(0.5)
        borderWidth: 2
        borderColor: root.colors.rim
        gradient: Gradient {
            GradientStop { position: 0; color: root.pressed ? root.colors.bottom : root.colors.top }
            GradientStop { position: 0.48; color: root.shade(0.45) }
            GradientStop { position: 0.54; color: root.shade(0.7) }
            GradientStop { position: 1; color: root.colors.bottom }
        }
    }
}
