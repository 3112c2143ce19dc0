pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The settings panel and its two pages.
Item {
    id: root

    required property var view

    anchors.fill: parent

    GamePopup {
        model: root.view.settingsPanel
        title: Words.get("MENU", "SETTINGS.TITLE")
        panelHeight: 550
        onCloseClicked: root.view.OnCloseClick()

        Item {
            Column {
                y: 6
                width: parent.width
                spacing: 10

                SettingRow {
                    icon: "globe"
                    text: Words.get("MENU", "SETTINGS.LANGUAGE")

                    GameButton {
                        objectName: "languageBtn"
                        height: 62
                        kind: "plain"
                        icon: root.view.languageSelectionView.picker.visible ? "arrow_up" : "arrow_down"
                        size: 24
                        text: root.view.languageSelectionView.selectedLanguageText.text
                        onClicked: root.view.SetLanguageSelectionStatus(true)
                    }
                }
                Repeater {
                    model: [{ name: "soundSwitch", icon: "sound", key: "SOUND" },
                            { name: "musicSwitch", icon: "music", key: "MUSIC" },
                            { name: "notificationSwitch", icon: "bell", key: "NOTIFICATIONS" }]

                    SettingRow {
                        id: option

                        required property int index
                        required property var modelData

                        icon: modelData.icon
                        text: Words.get("MENU", "SETTINGS." + modelData.key)

                        GameToggle {
                            objectName: option.modelData.name
                            isOn: root.view[option.modelData.name].knob.isOn
                            onToggled: root.view.ToggleOption(option.index)
                        }
                    }
                }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                spacing: 18

                GameButton {
                    objectName: "ActivateAboutUsPanel"
                    kind: "plain"; icon: "info"; size: 24
                    text: Words.get("MENU", "SETTINGS.ABOUT")
                    onClicked: root.view.ActivateAboutUsPanel()
                }
                GameButton {
                    objectName: "ActivateCreditPanel"
                    kind: "plain"; icon: "heart"; size: 24
                    text: Words.get("MENU", "SETTINGS.CREDITS")
                    onClicked: root.view.ActivateCreditPanel()
                }
                GameButton {
                    objectName: "LogOut"
                    kind: "red"; icon: "exit"; size: 24
                    text: Words.get("MENU", "SETTINGS.LOG_OUT")
                    onClicked: root.view.LogOut()
                }
            }
            LanguageSelectionView {
                anchors { right: parent.right; rightMargin: 6 }
                y: 84
                view: root.view.languageSelectionView
            }
        }
    }
    InfoPage {
        model: root.view.aboutUsPanel
        title: Words.get("MENU", "SETTINGS.ABOUT")
        text: Words.get("MENU", "SETTINGS.ABOUT_TEXT")
        footnote: Words.get("MENU", "SETTINGS.VERSION") + " " + root.view.versionText.label.text
        onCloseClicked: root.view.OnCloseClick()
    }
    InfoPage {
        model: root.view.creditPanel
        title: Words.get("MENU", "SETTINGS.CREDITS")
        text: Words.get("MENU", "SETTINGS.CREDITS_TEXT")
        onCloseClicked: root.view.OnCloseClick()
    }
}
