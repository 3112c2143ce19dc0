pragma ComponentBehavior: Bound
import QtQuick

// A plum panel with a thin gold edge, or with `sunken` a dark well inside one.
Plate {
    id: root

    property var model: null
    property bool sunken: false
    // Adds the inner gold line and the corner flourishes of a popup.
    property bool ornate: false

    visible: !model || model.visible
    radius: ornate ? 24 : Theme.radius
    color: sunken ? Theme.well : Theme.panel
    borderWidth: sunken ? 1 : ornate ? 3 : 2
    borderColor: sunken ? Theme.line : ornate ? Theme.gold : Theme.goldDark
    gradient: ornate ? lamplight : null

    Gradient {
        id: lamplight
        GradientStop { position: 0; color: Theme.panelLight }
        GradientStop { position: 0.35; color: Theme.panel }
        GradientStop { position: 1; color: Qt.darker(Theme.panel, 1.15) }
    }
    Plate {
        anchors { fill: parent; margins: 9 }
        visible: root.ornate
        radius: root.radius - 8
        color: "transparent"
        borderWidth: 1
        borderColor: Qt.darker(Theme.goldDark, 1.4)
    }
    Repeater {
        model: root.ornate ? 4 : 0

        Art {
            required property int index

            x: mirror ? root.width - width - 9 : 9
            y: mirrorVertically ? root.height - height - 9 : 9
            width: 64
            height: 64
            mirror: index % 2 === 1
            mirrorVertically: index > 1
            source: "qrc:/assets/ui/corner.svg"
        }
    }
}
