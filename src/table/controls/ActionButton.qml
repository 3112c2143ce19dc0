import QtQuick
import Velmora.Ui

// A button in one of the action bar's places.
GameButton {
    y: 10
    width: 190
    height: 80
}
