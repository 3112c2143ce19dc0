import QtQuick
import Velmora.Ui

// The hollow in the action bar that a button stands in.
Plate {
    y: 14
    width: 190
    height: 72
    color: Qt.alpha(Theme.night, 0.6)
    borderWidth: 1
    borderColor: Qt.alpha(Theme.line, 0.55)
}
