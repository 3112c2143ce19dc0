import QtQuick
import Velmora.Ui
import Velmora.Core

// The canvas in design pixels, scaled to fill the window: the scene, and over it what outlives scenes.
Item {
    id: root

    required property var managers
    readonly property Item sceneLayer: scenes

    // The back key closes the popup on top; without one it belongs to the panel stack.
    function goBack() {
        if (!OpenPopups.closeTop())
            managers.OnBackKey()
    }

    scale: Math.min(parent.width / Theme.designWidth, parent.height / Theme.designHeight)
    transformOrigin: Item.TopLeft
    width: parent.width / scale
    height: parent.height / scale

    // The slowest picture of the first frame is drawn while the Splash is still being loaded.
    Component.onCompleted: wall.ensurePolished()

    Binding {
        target: Theme
        property: "pixelRatio"
        value: root.scale
    }
    Backdrop { id: wall }
    Item {
        id: scenes
        anchors.fill: parent
    }
    LoadingOverlay {
        anchors.fill: parent
        view: root.managers.core.loadingManager
    }
    PracticeDialogs { device: root.managers.device }
}
