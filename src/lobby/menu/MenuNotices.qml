import QtQuick
import Velmora.Ui

// The Menu's news: the last table's result, a new level, and the outcome of asking for free chips.
Item {
    id: root

    required property var view

    anchors.fill: parent

    NoticePopup {
        model: root.view.levelUpPopup
        titleModel: root.view.levelUpTitle
        picture: "qrc:/assets/art/level_up.svg"
        text: root.view.levelUpDescription.text
        festive: true
        buttonName: "levelUpOkBtn"
        onCloseClicked: root.view.ClosePopup(model)
    }
    NoticePopup {
        model: root.view.winPanel
        title: Words.get("MENU", "RESULT.WON_TITLE")
        picture: "qrc:/assets/art/trophy.svg"
        text: Words.get("MENU", "RESULT.WON")
        amountModel: root.view.winAmountText
        festive: true
        buttonName: "resultOkBtn"
        onCloseClicked: root.view.ClosePopup(model)
    }
    NoticePopup {
        model: root.view.losePanel
        title: Words.get("MENU", "RESULT.LOST_TITLE")
        picture: "qrc:/assets/art/empty_pouch.svg"
        text: Words.get("MENU", "RESULT.LOST")
        amountModel: root.view.loseAmountText
        amountTone: "bad"
        buttonName: "resultOkBtn"
        onCloseClicked: root.view.ClosePopup(model)
    }
    NoticePopup {
        model: root.view.addRewardPanel
        title: Words.get("MENU", "ADVERT.TITLE")
        picture: "qrc:/assets/art/free_chips.svg"
        text: Words.get("MENU", "ADVERT.REWARD")
        amountModel: root.view.addRewardAmountText
        festive: true
        buttonName: "rewardOkBtn"
        onCloseClicked: root.view.ClosePopup(model)
    }
    NoticePopup {
        model: root.view.noAddPopup
        title: Words.get("MENU", "ADVERT.TITLE")
        picture: "qrc:/assets/art/empty_pouch.svg"
        text: Words.get("MENU", "ADVERT.NONE")
        buttonName: "noAdvertOkBtn"
        onCloseClicked: root.view.ClosePopup(model)
    }
}
