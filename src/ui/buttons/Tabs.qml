import QtQuick

// A sunken strip whose visible TabButtons share its width.
Plate {
    default property alias tabs: row.data

    implicitWidth: 600
    implicitHeight: Theme.touch
    radius: height / 2
    color: Theme.well
    borderWidth: 1
    borderColor: Theme.line

    Row {
        id: row

        readonly property real tabWidth: width / Math.max(1, visibleChildren.length)

        anchors.centerIn: parent
        width: parent.width - 8
    }
}
