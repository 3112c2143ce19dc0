import QtQuick
import Velmora.Ui

// The name under a portrait and, if there is one, the amount under that. It turns gold while `lit`.
Plate {
    id: root

    property string name: ""
    property string amount: ""
    property bool lit: false
    property bool dimmed: false

    implicitWidth: 128
    implicitHeight: amount ? 54 : 32
    radius: 12
    color: lit ? Theme.gold : Theme.well
    borderWidth: 1.5
    borderColor: lit ? Theme.goldLight : dimmed ? Theme.line : Theme.goldDark

    GameLabel {
        x: 6
        y: 2
        width: root.width - 12
        height: 27
        kind: "small"
        bold: root.lit
        centered: true
        text: root.name
        color: root.lit ? Theme.ink : root.dimmed ? Theme.muted : Theme.ivory
    }
    GameLabel {
        x: 6
        y: 25
        width: root.width - 12
        height: 27
        kind: "amount"
        size: 21
        centered: true
        text: root.amount
        color: root.lit ? Theme.ink : root.dimmed ? Theme.muted : Theme.gold
    }
}
