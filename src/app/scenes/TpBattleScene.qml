import QtQuick
import Velmora.Ui
import Velmora.Table
import Velmora.Clubs
import Velmora.Battle

// The battle table, from the felt upwards.
Item {
    id: root

    required property var scene
    readonly property var tableView: scene.tableController.battleTableView
    readonly property var popupView: scene.tableController.popupView

    anchors.fill: parent

    Stage {
        BattleTableView { view: root.tableView }
        BattleSeats { controller: root.scene.seatController }
    }
    BattleHud { view: root.tableView }
    // The hand fills the foot of the screen, and this corner has no seat.
    ChatButton { view: root.scene.chatView; buttonY: 92; showsLastMessage: false }
    ClubChatView { view: root.scene.chatView; controller: root.scene.clubChatController }
    GiftLayer { controller: root.scene.giftController }
    BattlePopups { view: root.tableView; popupView: root.popupView }
    ServerDisconnectView { popupView: root.popupView; reConnectController: root.scene.reConnectController }
}
