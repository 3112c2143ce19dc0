import QtQuick

// One choice of a Tabs strip. The selected one is a gold pill.
Tappable {
    id: root

    property string text: ""
    property string icon: ""
    property bool selected: model?.selected ?? false
    property alias badge: mark.text
    property alias badgeModel: mark.model

    caption: model?.text || text
    implicitWidth: parent?.tabWidth ?? 200
    implicitHeight: 56

    Plate {
        anchors.fill: parent
        visible: root.selected || root.pressed
        opacity: root.selected ? 1 : 0.2
        radius: height / 2
        color: Theme.gold
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faces.gold.top }
            GradientStop { position: 1; color: Theme.faces.gold.bottom }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 8
        opacity: root.enabled || root.selected ? 1 : 0.4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            name: root.icon
            size: 28
            tint: root.selected ? "dark" : "ivory"
        }
        GameLabel {
            anchors.verticalCenter: parent.verticalCenter
            maxWidth: Math.max(1, root.width - (root.icon ? 60 : 24))
            text: root.caption
            size: 22
            bold: true
            color: root.selected ? Theme.ink : Theme.ivory
        }
    }
    Badge {
        id: mark
        anchors { right: parent.right; top: parent.top; topMargin: -10 }
    }
}
