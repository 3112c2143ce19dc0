import QtQuick
import Velmora.Ui
import Velmora.Table
import Velmora.Lobby
import Velmora.Clubs

// The card table, from the felt upwards.
Item {
    id: root

    required property var scene
    readonly property var tableView: scene.tableController.tableView
    readonly property var popupView: scene.tableController.popupView
    readonly property var otherTableView: scene.otherTableController.otherTableView

    anchors.fill: parent

    Stage {
        TableTop { view: root.tableView }
        VariationView { view: root.scene.variationView }
        TableSeats { controller: root.scene.seatController }
    }
    TableHud { view: root.tableView; otherTableView: root.otherTableView }
    ChatButton { view: root.scene.chatView }
    MiniGamesView { view: root.scene.miniGames }
    PlayerActionView { view: root.scene.teenPattiActionView }
    PlayerActionView { view: root.scene.pokerPattiActionView }
    PokerPlayerActionView { view: root.scene.pokerPlayerActionView }
    ClubChatView { view: root.scene.chatView; controller: root.scene.clubChatController }
    GiftLayer { controller: root.scene.giftController }
    TableToast { view: root.tableView }

    OptionsPanel { view: root.tableView; popupView: root.popupView; exitCaption: root.otherTableView.exitToLobby }
    OtherTableMenu { view: root.otherTableView }
    BuyInView { view: root.scene.buyinView }
    FriendsListView { view: root.scene.friendsController.friendsListView }
    UserInfoView { view: root.scene.userInfoView }
    RemoveFriendPopupView { view: root.scene.removeFriendPopupView }
    TablePopups { view: root.tableView; popupView: root.popupView }
    MatchListingView { view: root.scene.matchListingView }
    VipView { view: root.scene.vipView }
    FriendsNotificationView { view: root.scene.friendsController.friendsNotificationView }

    // What runs against a clock, or ends the game, lies over everything else.
    SideshowView { view: root.scene.seatController.sideshowView }
    VariationPicker { view: root.scene.variationView }
    ServerDisconnectView { popupView: root.popupView; reConnectController: root.scene.reConnectController }
}
