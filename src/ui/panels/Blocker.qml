import QtQuick

// Keeps taps, drags and the wheel from whatever lies under it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
