pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The days of the bonus run, side by side.
GamePopup {
    id: root

    required property var view

    model: view.dailyBonusPanel
    title: Words.get("MENU", "BONUS.TITLE")
    panelWidth: 940
    panelHeight: 540
    onCloseClicked: view.OnCloseClick()

    Item {
        GameLabel {
            width: parent.width
            height: 44
            centered: true
            text: Words.get("MENU", "BONUS.HINT")
        }
        Flickable {
            id: days

            readonly property real steered: root.view.scrollbar.value * Math.max(0, contentWidth - width)

            y: 48
            width: parent.width
            height: 324
            contentWidth: tiles.width
            contentX: steered
            clip: true
            interactive: root.view.scrollView.isOn
            boundsBehavior: Flickable.StopAtBounds

            Row {
                id: tiles
                padding: 18
                spacing: 22

                Repeater {
                    model: root.view.bonusItemViewList

                    DailyBonusItemView {}
                }
            }
        }
        ScrollIndicator { flickable: days; horizontal: true }
        GameButton {
            objectName: "collectBonusBtn"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 280
            kind: "green"
            text: Words.get("MENU", "BONUS.COLLECT")
            onClicked: root.closeClicked()
        }
    }
}
