import QtQuick
import Velmora.Ui

// A question whose "No" only closes it.
MessagePopup {
    closable: true
    acceptName: "yesBtn"
    acceptText: Words.get("MENU", "CLUB.YES")
    rejectName: "noBtn"
    rejectText: Words.get("MENU", "CLUB.NO")
    onRejected: closeClicked()
    onCloseClicked: model.Close()
}
