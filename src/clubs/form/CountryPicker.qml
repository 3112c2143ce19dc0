pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// All the countries at once.
GamePopup {
    id: root

    required property var choice

    title: Words.get("MENU", "CLUB.COUNTRY")
    panelWidth: 1020
    panelHeight: 484
    onCloseClicked: model.Close()

    Grid {
        columns: 4
        spacing: 12

        Repeater {
            model: root.choice.options

            GameButton {
                required property string modelData
                required property int index

                width: 230
                kind: "plain"
                size: 22
                text: modelData
                selected: index === root.choice.index
                onClicked: {
                    root.choice.Select(index)
                    root.closeClicked()
                }
            }
        }
    }
}
