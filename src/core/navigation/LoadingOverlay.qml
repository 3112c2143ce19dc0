import QtQuick
import Velmora.Ui

// Covers the whole window while the game waits. Only the veil is see-through: the message is readable at any opacity.
Item {
    id: root

    required property var view

    readonly property var overlay: view.overlay
    readonly property bool opaque: view.loadingAlpha.value >= 1
    property string message

    anchors.fill: parent
    visible: overlay.visible
    opacity: overlay.color.a

    // The text is cleared as the overlay starts to leave; keeping it spares the card a jump while it fades.
    Binding on message {
        when: !root.overlay.leaving
        value: Words.phrase(root.view.loadingText.text)
        restoreMode: Binding.RestoreNone
    }

    Blocker {}

    Rectangle {
        anchors.fill: parent
        visible: !root.opaque
        color: Qt.darker(Theme.night, 1.6)
        opacity: root.view.loadingAlpha.value
    }

    Backdrop {
        visible: root.opaque
    }

    Stage {
        scale: root.overlay.scale

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            width: 360
            height: 260
            visible: root.opaque
            source: "qrc:/assets/art/logo.svg"
        }

        PanelBox {
            readonly property int padding: 32
            // Keeps the text clear of the corner flourishes.
            readonly property int sidePadding: ornate ? 76 : padding

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.opaque ? 380 : (parent.height - height) / 2
            width: content.width + 2 * sidePadding
            height: content.height + 2 * padding
            ornate: root.opaque

            Column {
                id: content

                anchors.centerIn: parent
                spacing: 18

                RotateLoading {
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                GameLabel {
                    objectName: "loadingText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.max(260, Math.min(unwrapped.advanceWidth + 16, 820))
                    visible: root.message !== ""
                    text: root.message
                    size: Theme.headingSize
                    fontSizeMode: Text.FixedSize
                    maximumLineCount: 4
                    wrap: true
                    centered: true
                }
            }
        }
    }

    TextMetrics {
        id: unwrapped

        font.family: Theme.bodyFont
        font.pixelSize: Theme.headingSize
        text: root.message
    }
}
