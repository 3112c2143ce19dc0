import QtQuick

// A picture rasterised for the screen pixels it covers. It takes its size from you, never from the file.
Image {
    property var model: null

    visible: !model || model.visible
    width: 64
    height: 64
    source: model?.source ?? ""
    // One binding for both sides, so that a resize rasterises once.
    sourceSize: Qt.size(Math.max(1, Math.round(width * Theme.pixelRatio)), // qmllint disable type
                        Math.max(1, Math.round(height * Theme.pixelRatio)))
    fillMode: Image.PreserveAspectFit
}
