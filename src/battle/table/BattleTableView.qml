import QtQuick
import Velmora.Table

// The battle table and what lies on it, on the Stage under the seats.
Item {
    id: root

    required property var view

    anchors.fill: parent

    TableFelt { felt: "battle" }
    DealerView { view: root.view.dealer }
    PotView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        view: root.view.potView
    }
    FeltStrip {
        y: 324
        prominent: true
        model: root.view.notification1Text
    }
    FeltStrip {
        y: root.view.notification1Text.visible ? 375 : 350
        model: root.view.notification2Text
    }
}
