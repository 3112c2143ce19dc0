import QtQuick
import Velmora.Ui

// The search line, and under it the clubs that were found.
Item {
    id: root

    required property var view

    signal createClicked

    InputfieldFocused {
        objectName: "searchInput"
        y: 1
        width: search.x - 12
        autoFocus: true
        model: root.view.searchInput
        icon: "search"
        placeholder: Words.get("MENU", "CLUB.SEARCH_HINT")
        onAccepted: root.view.OnSearchClick()
    }
    GameButton {
        id: search
        objectName: "searchBtn"
        x: create.x - width - 12
        width: 180
        kind: "blue"
        text: Words.get("MENU", "CLUB.SEARCH")
        onClicked: root.view.OnSearchClick()
    }
    GameButton {
        id: create
        objectName: "createClubBtn"
        x: clubs.rowWidth - width
        width: 240
        model: root.view.createClubBtn
        icon: "plus"
        text: Words.get("MENU", "CLUB.CREATE_CLUB")
        onClicked: root.createClicked()
    }
    RowList {
        id: clubs
        anchors { fill: parent; topMargin: search.height + 12 }
        model: root.view.clubsObjectList
        emptyIcon: "club"
        emptyText: root.view.noClubsPanel.visible ? Words.get("MENU", "CLUB.NO_CLUBS") : ""
        delegate: ClubDetailView {}
    }
}
