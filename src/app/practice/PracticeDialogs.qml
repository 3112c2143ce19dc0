import QtQuick

// What the practice providers lay over the game, where a phone would show another company's screens.
Item {
    id: root

    required property var device

    anchors.fill: parent

    SignInDialog { view: root.device.signIn }
    InviteDialog { view: root.device.invite }
    AdvertDialog { view: root.device.advert }
}
