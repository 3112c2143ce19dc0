import QtQuick

// A value between two arrows. The model is the Label that holds the value.
Item {
    id: root

    property alias model: value.model
    property alias text: value.text
    property alias previousModel: back.model
    property alias nextModel: forward.model
    property alias previousName: back.objectName
    property alias nextName: forward.objectName
    property bool plusMinus: false

    signal previous
    signal next

    visible: !model || model.visible
    implicitWidth: 340
    implicitHeight: Theme.touch

    Plate {
        anchors { fill: parent; margins: 5 }
        radius: height / 2
        color: Theme.well
        borderWidth: 1
        borderColor: Theme.line
    }
    GameLabel {
        id: value
        anchors.centerIn: parent
        width: root.width - 2 * root.height - 12
        kind: "amount"
        centered: true
    }
    IconButton {
        id: back
        objectName: "previous"
        size: root.height
        icon: root.plusMinus ? "minus" : "arrow_left"
        onClicked: root.previous()
    }
    IconButton {
        id: forward
        objectName: "next"
        anchors.right: parent.right
        size: root.height
        icon: root.plusMinus ? "plus" : "arrow_right"
        onClicked: root.next()
    }
}
