pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// A piece of news: a picture, a line of text, perhaps an amount of chips, and a button that closes it.
GamePopup {
    id: root

    property url picture
    property string text: ""
    property var amountModel: null
    property string amountTone: ""
    property bool festive: false
    property string buttonText: Words.get("COMMON", "OK")
    property string buttonName: "okBtn"

    panelWidth: 620
    panelHeight: amountModel ? 510 : 480

    Item {
        Art {
            id: art
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            source: root.picture

            Lazy {
                anchors.centerIn: parent
                visible: root.festive

                Confetti {}
            }
        }
        GameLabel {
            anchors { top: art.bottom; bottom: root.amountModel ? amount.top : button.top; margins: 6 }
            x: 16
            width: parent.width - 2 * x
            size: 26
            wrap: true
            centered: true
            text: root.text
        }
        ChipAmount {
            id: amount
            anchors { horizontalCenter: parent.horizontalCenter; bottom: button.top; bottomMargin: 24 }
            visible: !!root.amountModel
            size: 46
            model: root.amountModel
            tone: root.amountTone
        }
        GameButton {
            id: button
            objectName: root.buttonName
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 260
            kind: "green"
            text: root.buttonText
            onClicked: root.closeClicked()
        }
    }
}
