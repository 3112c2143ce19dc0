import QtQuick
import Velmora.Startup

SplashView {
    required property var scene

    anchors.fill: parent
    view: scene.splashView
}
