import QtQuick
import Velmora.Ui

// The table and what lies on it, under the seats.
Item {
    id: root

    required property var view

    anchors.fill: parent

    TableFelt { felt: root.view.tableImage.text }
    DealerView { view: root.view.dealer }
    MotionPanel {
        y: 192
        width: parent.width
        model: root.view.ticker.playerActionNotificationPanel

        FeltStrip { model: root.view.ticker.playerActionNotification }
    }
    MainPot {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 224
        view: root.view
    }
    FeltStrip {
        // In the middle of the felt while that is bare.
        y: root.view.mainPotPanel.visible ? 408 : 318
        prominent: true
        model: root.view.roundInfoPanelText
    }
}
