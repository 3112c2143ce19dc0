import QtQuick
import Velmora.Ui

// What stands in the action bar's four places while there is nothing to press.
PanelBox {
    x: 472
    y: 13
    width: 790
    height: 72
    sunken: true
    radius: 36

    GameLabel {
        anchors { fill: parent; margins: 12 }
        tone: "muted"
        size: 22
        centered: true
        text: Words.get("GAME", "BAR.WAITING")
    }
}
