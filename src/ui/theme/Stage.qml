import QtQuick

// The 1280x720 area in the middle of a scene, which every window shape shows whole.
Item {
    anchors.centerIn: parent
    width: Theme.designWidth
    height: Theme.designHeight
}
