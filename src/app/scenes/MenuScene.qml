import QtQuick
import Velmora.Battle
import Velmora.Clubs
import Velmora.Lobby
import Velmora.Table

Item {
    id: root

    required property var scene

    anchors.fill: parent

    MenuView { view: root.scene.menuView }

    // The screens that the Menu opens.
    MatchListingView { view: root.scene.matchListingView }
    BattleInfoView { view: root.scene.battleInfoView }
    SettingsView { view: root.scene.settingsView }
    LeaderboardView { view: root.scene.leaderboardView }
    FriendsListView { view: root.scene.menuFriends.friendsListView }
    InboxView { view: root.scene.inboxView }
    MenuClubs { clubs: root.scene.clubs }

    // What those screens open in their turn.
    UserInfoView { view: root.scene.userInfoView }
    RemoveFriendPopupView { view: root.scene.removeFriendPopupView }
    AvatarSelectionView { view: root.scene.avatarSelectionView }
    VipView { view: root.scene.vipView }

    // What comes unasked.
    DailyBonusView { view: root.scene.dailyBonusView }
    MenuNotices { view: root.scene.menuView }
    FriendsNotificationView { view: root.scene.menuFriends.friendsNotificationView }
    RetryConnectionPopup { view: root.scene.menuView }
}
