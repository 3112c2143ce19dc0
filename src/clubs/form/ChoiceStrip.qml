pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The few options of a Choice, side by side.
Tabs {
    id: root

    required property var choice

    Repeater {
        model: root.choice.options

        TabButton {
            required property string modelData
            required property int index

            objectName: root.objectName
            width: (root.width - 8) / root.choice.options.length
            text: modelData
            selected: index === root.choice.index
            onClicked: root.choice.Select(index)
        }
    }
}
