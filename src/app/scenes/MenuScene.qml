import QtQuick
import Velmora.Lobby
import Velmora.Table

Item {
    id: root

    required property var scene

    anchors.fill: parent

    MenuView { view: root.scene.menuView }

    // The screens that the Menu opens.
    MatchListingView { view: root.scene.matchListingView }
    SettingsView { view: root.scene.settingsView }

    // What those screens open in their turn.
    UserInfoView { view: root.scene.userInfoView }
    AvatarSelectionView { view: root.scene.avatarSelectionView }
    VipView { view: root.scene.vipView }

    // What comes unasked.
    DailyBonusView { view: root.scene.dailyBonusView }
    MenuNotices { view: root.scene.menuView }
    RetryConnectionPopup { view: root.scene.menuView }
}
