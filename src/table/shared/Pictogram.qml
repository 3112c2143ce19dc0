import QtQuick
import Velmora.Ui

// One emoji as a picture, `size` pixels square.
Text {
    property real size: 48

    width: size
    height: size
    font.family: Theme.emojiFont
    font.pixelSize: Math.round(size * 0.8)
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
