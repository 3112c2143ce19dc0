import QtQuick
import Velmora.Ui

// The crown that drops onto a portrait of this item's size.
Item {
    Art {
        x: (parent.width - width) / 2
        width: 68
        height: 68
        source: "qrc:/assets/art/crown.svg"

        NumberAnimation on y { from: -80; to: -38; duration: 500; easing.type: Easing.OutBounce }
    }
}
