import QtQuick
import Velmora.Ui

// One statistic of a profile: an icon, what it counts and how much.
PanelBox {
    id: root

    property string icon: ""
    property string key: ""
    property var figure: null

    width: 262
    height: 92
    sunken: true

    Plate {
        x: 12
        y: 20
        width: 52
        height: 52
        radius: 26
        color: Theme.panelLight

        Icon {
            anchors.centerIn: parent
            name: root.icon
            tint: "gold"
            size: 30
        }
    }
    GameLabel {
        x: 76
        y: 12
        width: root.width - x - 10
        height: 28
        kind: "small"
        tone: "muted"
        text: Words.get("COMMON", "PROFILE." + root.key)
    }
    GameLabel {
        x: 76
        y: 40
        width: root.width - x - 10
        height: 40
        kind: "amount"
        size: 30
        model: root.figure
    }
}
