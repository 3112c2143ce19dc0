pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The crests to choose from.
GamePopup {
    id: root

    required property var view

    model: view.clubAvatarPopupPanel
    title: Words.get("MENU", "CLUB.CHOOSE_CREST")
    panelWidth: 724
    panelHeight: 580
    onCloseClicked: model.Close()

    Grid {
        columns: 4
        spacing: 12

        Repeater {
            model: root.view.clubAvatars

            ClubAvatarView {
                isSelected: index === root.view.selectedIndex.value
                onClicked: root.view.SetupClubAvatar(index)
            }
        }
    }
}
