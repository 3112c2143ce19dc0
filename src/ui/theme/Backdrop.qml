import QtQuick

// The lamp-lit palace wall behind every scene. One picture, so a repaint costs one copy.
Art {
    anchors.fill: parent
    fillMode: Image.PreserveAspectCrop
    source: "qrc:/assets/ui/backdrop.svg"
}
