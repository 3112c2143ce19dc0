import QtQuick
import Velmora.Ui

// The languages to choose from.
PanelBox {
    id: root

    required property var view

    width: 244
    height: choices.height + 24
    model: view.picker

    Blocker {}
    Column {
        id: choices
        anchors.centerIn: parent
        spacing: 10

        GameButton {
            objectName: "englishBtn"
            model: root.view.englishBtn
            kind: "plain"
            onClicked: root.view.SelectLanguageBtnClick("english")
        }
        GameButton {
            objectName: "hindiBtn"
            model: root.view.hindiBtn
            kind: "plain"
            onClicked: root.view.SelectLanguageBtnClick("hindi")
        }
    }
}
