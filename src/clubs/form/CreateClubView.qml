import QtQuick
import Velmora.Ui

// The club form: the crest, the club's words, and its rules.
Item {
    id: root

    required property var view

    readonly property real columnWidth: 404

    PanelBox {
        width: 240
        height: words.height
        sunken: true

        Tappable {
            objectName: "AccessClubAvatarPopupPanel"
            anchors.centerIn: parent
            width: 200
            height: 290
            onClicked: root.view.avatarSelection.AccessClubAvatarPopupPanel()

            CrestHalo {
                model: root.view.avatarSelection.clubAvatarImage
            }
            GameButton {
                anchors.bottom: parent.bottom
                width: parent.width
                kind: "plain"
                size: 22
                text: Words.get("MENU", "CLUB.CHANGE_CREST")
                onClicked: root.view.avatarSelection.AccessClubAvatarPopupPanel()
            }
        }
    }
    Column {
        id: words
        x: 264
        spacing: 2

        FormField {
            width: root.columnWidth
            key: "CLUB.NAME"

            InputfieldFocused {
                objectName: "clubName"
                width: root.columnWidth
                autoFocus: true
                model: root.view.clubName
                placeholder: Words.get("MENU", "CLUB.CLUB_NAME")
            }
        }
        FormField {
            width: root.columnWidth
            key: "CLUB.DESCRIPTION"

            InputfieldFocused {
                objectName: "clubDescription"
                width: root.columnWidth
                height: 256
                multiline: true
                model: root.view.clubDescription
                placeholder: Words.get("MENU", "CLUB.ENTER_DESCRIPTION")
            }
        }
    }
    Column {
        anchors.right: parent.right
        spacing: words.spacing

        FormField {
            width: root.columnWidth
            key: "CLUB.TYPE"

            ChoiceStrip { objectName: "clubType"; width: root.columnWidth; choice: root.view.clubType }
        }
        FormField {
            width: root.columnWidth
            key: "CLUB.MEMBERS_LIMIT"

            ChoiceStrip { objectName: "membersLimit"; width: root.columnWidth; choice: root.view.membersLimit }
        }
        FormField {
            width: root.columnWidth
            key: "CLUB.COUNTRY"

            GameButton {
                objectName: "clubCountry"
                width: root.columnWidth
                height: Theme.touch
                kind: "plain"
                icon: "globe"
                size: 24
                text: root.view.clubCountry.options[root.view.clubCountry.index]
                onClicked: root.view.OnCountryClick()
            }
        }
        Row {
            spacing: 12

            Minimum { name: "minPlayerlevel"; key: "CLUB.MIN_LEVEL"; model: root.view.minPlayerlevel; unset: "1" }
            Minimum { name: "minHandWon"; key: "CLUB.MIN_HANDS_WON"; model: root.view.minHandWon; unset: "0" }
        }
    }
    GameButton {
        objectName: "doneBtn"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 400
        kind: "green"
        icon: "check"
        model: root.view.doneBtn
        onClicked: root.view.OnDoneClick()
    }

    component Minimum: FormField {
        property alias name: field.objectName
        property alias model: field.model
        property alias unset: field.placeholder

        width: 196

        InputfieldFocused {
            id: field
            width: parent.width
            digitsOnly: true
        }
    }
}
