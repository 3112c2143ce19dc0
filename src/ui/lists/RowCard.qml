import QtQuick

// The card under one row of a list. `highlighted` marks the player's own row or the chosen one.
Plate {
    property var model: null
    property bool highlighted: false

    visible: !model || model.visible
    implicitWidth: ListView.view?.rowWidth ?? 600
    implicitHeight: 88
    radius: 14
    color: highlighted ? "#5A3350" : Theme.panelLight
    borderWidth: highlighted ? 2 : 1
    borderColor: highlighted ? Theme.gold : Theme.line
}
