import QtQuick

// A box to tick, or with `round` one choice of several.
ToggleBase {
    id: root

    property bool round: false

    markWidth: 40

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        width: root.markWidth
        height: width
        radius: root.round ? width / 2 : 10
        color: root.isOn ? Theme.gold : Theme.well
        borderWidth: 2
        borderColor: root.isOn ? Theme.goldLight : Theme.goldDark

        Icon {
            anchors.centerIn: parent
            visible: root.isOn
            name: "check"
            tint: "dark"
            size: 28
        }
    }
}
