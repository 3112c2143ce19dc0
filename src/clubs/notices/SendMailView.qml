pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The three steps of writing a club notice.
Item {
    id: root

    required property var view

    anchors.fill: parent

    GamePopup {
        model: root.view.composePopup
        title: Words.get("MENU", "CLUB.NOTICE_TITLE")
        panelWidth: 820
        panelHeight: 580
        closeName: "OnCloseComposeBtnClick"
        onCloseClicked: root.view.OnCloseComposeBtnClick()

        Column {
            id: sheet
            spacing: 14

            FormField {
                width: sheet.width
                key: "CLUB.NOTICE_SUBJECT"

                InputfieldFocused {
                    objectName: "composeSubject"
                    width: sheet.width
                    autoFocus: true
                    model: root.view.composeSubject
                    placeholder: Words.get("MENU", "CLUB.NOTICE_SUBJECT_HINT")
                }
            }
            FormField {
                width: sheet.width
                key: "CLUB.NOTICE_MESSAGE"

                InputfieldFocused {
                    objectName: "composeMessage"
                    width: sheet.width
                    height: 270
                    multiline: true
                    model: root.view.composeMessage
                    placeholder: Words.get("MENU", "CLUB.NOTICE_MESSAGE_HINT")
                }
            }
            GameButton {
                objectName: "selectMembersBtn"
                x: (sheet.width - width) / 2
                width: 340
                icon: "friends"
                model: root.view.selectMembersBtn
                text: Words.get("MENU", "CLUB.SELECT_MEMBERS")
                onClicked: root.view.OnSelectMembersBtnClick()
            }
        }
    }
    GamePopup {
        model: root.view.selectMembersPopup
        title: Words.get("MENU", "CLUB.SELECT_MEMBERS")
        panelWidth: 820
        panelHeight: 580
        closeName: "OnCloseSelectMembersBtnClick"
        onCloseClicked: root.view.OnCloseSelectMembersBtnClick()

        ReceiverPicker {
            view: root.view.members
            emptyText: Words.get("MENU", "CLUB.NO_MEMBERS")
            sendName: "sendMailBtn"
            sendModel: root.view.sendMailBtn
            sendText: Words.get("MENU", "CLUB.SEND")
            onSendClicked: root.view.OnSendBtnCLick()
        }
    }
    ClubQuestion {
        model: root.view.confirmationPopup
        title: Words.get("MENU", "CLUB.NOTICE_TITLE")
        icon: "send"
        text: Words.get("MENU", "CLUB.NOTICE_CONFIRMATION")
        onAccepted: root.view.OnSendConfirmBtnClick()
        onCloseClicked: root.view.OnSendCancelBtnClick()
    }
}
