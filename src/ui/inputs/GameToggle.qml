import QtQuick

// An on/off switch.
ToggleBase {
    id: root

    markWidth: 88

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        width: root.markWidth
        height: 44
        radius: 22
        color: root.isOn ? Theme.green : Theme.well
        borderWidth: 2
        borderColor: root.isOn ? Theme.faces.green.rim : Theme.line

        Icon {
            x: 14
            y: 10
            visible: root.isOn
            name: "check"
            size: 24
        }
        Art {
            x: root.isOn ? 45 : 1
            y: 1
            width: 42
            height: 42
            source: root.isOn ? "qrc:/assets/ui/knob.svg" : "qrc:/assets/ui/knob_off.svg"

            Behavior on x {
                enabled: root.visible
                NumberAnimation { duration: 200 }
            }
        }
    }
}
