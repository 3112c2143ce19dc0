import QtQuick
import Velmora.Ui

// A line of text on a dark pill, centred on its parent, for what the table has to say.
Plate {
    id: root

    property var model: null
    // Gold-edged and bold, for what the players are waiting on.
    property bool prominent: false

    anchors.horizontalCenter: parent?.horizontalCenter
    width: label.width + 44
    height: prominent ? 44 : 32
    radius: height / 2
    visible: !!model && model.visible && model.text !== ""
    color: prominent ? "#CC12061A" : "#4D000000"
    borderWidth: prominent ? 1 : 0
    borderColor: Theme.goldDark

    GameLabel {
        id: label
        anchors.centerIn: parent
        maxWidth: root.prominent ? 500 : 420
        size: root.prominent ? Theme.bodySize : Theme.smallSize
        bold: root.prominent
        color: root.prominent ? Theme.goldLight : Theme.ivory
        text: root.model?.text ?? ""
    }
}
