import QtQuick
import Velmora.Ui

// A seat's gift button, which shows the newest gift once one has landed on it. The model is a GiftAnchor.
Tappable {
    id: root

    readonly property string picture: model?.picture ?? ""

    objectName: "OnGiftButtonClicked"
    implicitWidth: 52
    implicitHeight: 52

    ButtonFace {
        anchors.centerIn: parent
        width: 40
        height: 42
        visible: root.picture === ""
        kind: "plain"
        depth: 2
        radius: 20
        pressed: root.pressed

        Icon {
            anchors.centerIn: parent
            name: "gift"
            tint: "gold"
            size: 24
        }
    }
    Pictogram {
        anchors.centerIn: parent
        visible: text !== ""
        size: 64
        scale: root.model?.fresh ? 1 : 0.8
        text: root.picture

        Behavior on scale {
            NumberAnimation { duration: Theme.motionMs; easing.type: Easing.OutBack }
        }
        SequentialAnimation on rotation {
            running: root.model?.fresh ?? false
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 12; duration: 150; easing.type: Easing.OutSine }
            NumberAnimation { to: -12; duration: 300; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 150; easing.type: Easing.InSine }
        }
    }
    FlightAnchor { name: root.model?.name ?? "" }
}
