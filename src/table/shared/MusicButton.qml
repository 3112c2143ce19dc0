import QtQuick
import Velmora.Ui

IconButton {
    required property var view

    objectName: "OnMusicBtnClick"
    size: 58
    icon: view.musicIcon.text
    onClicked: view.OnMusicBtnClick()
}
