import Velmora.Ui

// A picture rasterised for the screen pixels it covers. It takes its size from you, never from the file.
RasterItem {
    property var model: null

    visible: !model || model.visible
    width: 64
    height: 64
    source: model?.source ?? ""
    pixelRatio: Theme.pixelRatio
}
