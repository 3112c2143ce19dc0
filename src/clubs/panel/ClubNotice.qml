import QtQuick
import Velmora.Ui

// A message that only needs to be read.
MessagePopup {
    icon: "warning"
    closable: true
    acceptKind: "gold"
    acceptName: "okBtn"
    acceptText: Words.get("MENU", "CLUB.OK")
    onAccepted: model.Close()
    onCloseClicked: model.Close()
}
