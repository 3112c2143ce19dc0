import QtQuick
import Velmora.Ui

// Everything that opens over the club panel. `view` is the ClubView.
Item {
    id: root

    required property var view

    readonly property var list: view.clubListView
    readonly property var form: view.createClubView
    readonly property var myClub: view.myClubView

    ClubQuestion {
        model: root.list.newRequestPopup
        title: Words.get("MENU", "CLUB.SWITCH_TITLE")
        icon: "switch"
        panelWidth: 800
        textModel: root.list.warningPopupDescription
        onAccepted: root.list.OnYesClick()
    }
    ClubNotice {
        model: root.list.warningPopupLeader
        title: Words.get("MENU", "CLUB.CANNOT_JOIN")
        icon: "crown"
        panelWidth: 800
        text: Words.get("MENU", "CLUB.LEADER_WARNING")
    }
    ClubNotice {
        model: root.list.clubJoinErrorPopup
        title: Words.get("MENU", "CLUB.CANNOT_JOIN")
        icon: "lock"
        text: Words.get("MENU", "CLUB.ENTRY_RULE_NOT_MET")
    }

    ClubAvatarSelectionView {
        view: root.form.avatarSelection
    }
    CountryPicker {
        model: root.form.countryPanel
        choice: root.form.clubCountry
    }
    ClubQuestion {
        model: root.form.createConfirmationPanel
        title: Words.get("MENU", "CLUB.CREATE_CLUB")
        icon: "club"
        textModel: root.form.createConfirmationLabel
        onAccepted: root.form.OnCreateClubConfirmClick()
    }
    ClubQuestion {
        model: root.form.editConfirmationPanel
        title: Words.get("MENU", "CLUB.EDIT_CLUB")
        icon: "edit"
        text: Words.get("MENU", "CLUB.EDIT_CONFIRMATION")
        onAccepted: root.form.EditClubConfirmationClick()
    }
    NotSaved { model: root.form.requiredFieldPanel; key: "CLUB.NAME_REQUIRED" }
    NotSaved { model: root.form.outOfRangePanel; key: "CLUB.OUT_OF_RANGE" }
    NotSaved { model: root.view.insufficientChipsErrorPopup; key: "CLUB.INSUFFICIENT_CHIPS" }
    NotSaved { model: root.view.clubNameInUseErrorPopup; key: "CLUB.NAME_IN_USE" }
    NotSaved { model: root.view.serverErrorPopup; key: "CLUB.SERVER_ERROR" }
    ClubNotice {
        model: root.view.memberLeftOutPopup
        title: Words.get("MENU", "CLUB.DEMOTION_FAILED")
        textModel: root.view.memberLeftOutText
    }

    ClubQuestion {
        model: root.myClub.deleteClubConfirmationPanel
        title: Words.get("MENU", "CLUB.DELETE_CLUB")
        icon: "delete"
        acceptKind: "red"
        text: Words.get("MENU", "CLUB.DELETE_CONFIRMATION")
        onAccepted: root.myClub.OnDeleteClubConfirmationClick()
    }
    ClubQuestion {
        model: root.myClub.leaveClubConfirmationPanel
        title: Words.get("MENU", "CLUB.LEAVE_CLUB")
        icon: "exit"
        acceptKind: "red"
        text: Words.get("MENU", "CLUB.LEAVE_CONFIRMATION")
        onAccepted: root.myClub.OnLeaveClubConfirmationClick()
    }
    InviteFriendsView {
        view: root.view.inviteFriendsView
    }

    component NotSaved: ClubNotice {
        required property string key

        title: Words.get("MENU", "CLUB.NOT_SAVED")
        text: Words.get("MENU", key)
    }
}
