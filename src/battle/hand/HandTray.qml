pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The player's hand in framed sets of three, as wide as the sets that are left.
Item {
    id: root

    required property var view
    readonly property int sets: view.cardSets.value
    readonly property real cardStep: 89
    readonly property real setWidth: 276
    readonly property real setStep: setWidth + 8

    width: sets * setStep
    height: 134

    Repeater {
        model: root.sets

        Plate {
            required property int index

            x: index * root.setStep
            width: root.setWidth
            height: root.height
            radius: 14
            color: Qt.alpha(Theme.well, 0.92)
            borderWidth: 1.5
            borderColor: Theme.goldDark
        }
    }
    Repeater {
        model: root.view.myCards

        CardPlace {
            required property int index
            required property var row
            readonly property int set: Math.floor(index / 3)

            objectName: "myCards"
            x: set * root.setStep + 6 + (index % 3) * root.cardStep
            y: 7
            width: 86
            visible: set < root.sets
            place: row
            onClicked: root.view.OnCardClick(row)
        }
    }
}
