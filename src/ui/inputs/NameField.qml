import QtQuick

// The field for the name that others will see. Below it, it says when the name was left empty.
InputfieldFocused {
    id: root

    icon: "user"

    GameLabel {
        anchors { top: parent.bottom; topMargin: 12; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        visible: root.model?.saysEmpty ?? false
        text: Words.phrase("User name can't be empty")
        tone: "bad"
        centered: true
    }
}
