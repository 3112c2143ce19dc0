import QtQuick
import Velmora.Ui

// A green tick on the corner of something collected or chosen.
Plate {
    width: 44
    height: 44
    radius: width / 2
    color: Theme.green
    borderWidth: 2
    borderColor: Theme.ivory

    Icon {
        anchors.centerIn: parent
        name: "check"
        size: 28
    }
}
