import QtQuick
import Velmora.Ui

// News from beyond the table, across the rail under the dealer's face.
MotionPanel {
    id: root

    required property var view

    y: (parent.height - Theme.designHeight) / 2 + 140
    width: parent.width
    model: view.toastNotificationPanel

    FeltStrip {
        prominent: true
        color: Theme.panel
        model: root.view.toastNotificationText
    }
}
