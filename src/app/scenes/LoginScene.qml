import QtQuick
import Velmora.Startup

LoginView {
    required property var scene

    anchors.fill: parent
    view: scene.loginView
}
