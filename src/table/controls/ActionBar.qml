pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Ui

// The strip under the table, and the buttons that every game has. From the left it holds pack, the player's chips and
// four places of which the last is all in; a place never serves two actions.
Stage {
    id: root

    required property var view
    property string foldText: ""
    // The places that hold one button each, and show as a hollow while it is not on offer.
    property var singlePlaces: [0, 1, 2, 3]
    // The game's own controls, on turn and off.
    property Component playControls: null
    property Component idleControls: null
    // The raise panel opens over the middle of the felt, above the player's hand, where it covers no seat and no button.
    // Where the middle holds community cards it opens around them instead, beside the raise button.
    property bool raiseBesideBoard: false

    function placeX(place) {
        return 472 + place * 200
    }

    visible: view.panel.visible

    Lazy {
        id: bar

        y: 624
        width: parent.width
        height: 96

        Item {
            // Reaches past the stage, for windows of another shape.
            Rectangle {
                x: -400
                width: parent.width + 800
                height: parent.height + 200
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.panelLight }
                    GradientStop { position: 0.12; color: Theme.panel }
                    GradientStop { position: 0.4; color: Theme.well }
                }

                Rectangle {
                    width: parent.width
                    height: 2
                    color: Theme.goldDark
                }
            }
            Row {
                anchors.centerIn: parent
                visible: root.view.bottomInfo.visible
                spacing: 14

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "eye"
                    tint: "gold"
                    size: 36
                }
                GameLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    maxWidth: 1100
                    size: 26
                    text: Words.get("GAME", "BAR.WATCHING")
                }
            }
            ActionPlace {
                x: 16
                width: 176
                visible: !root.view.bottomInfo.visible
            }
            TableChips {
                x: 212
                y: 13
                visible: !root.view.bottomInfo.visible
                view: root.view
            }
            RaisePanelView {
                x: root.raiseBesideBoard ? 849 : (parent.width - width) / 2
                y: root.raiseBesideBoard ? 237 - bar.y : -height - 170
                besideBoard: root.raiseBesideBoard
                view: root.view.raisePanelView
            }
            MotionPanel {
                width: parent.width
                height: parent.height
                travelY: 220
                model: root.view.idleStatePanel

                Lazy {
                    anchors.fill: parent
                    active: true
                    content: root.idleControls
                }
            }
            MotionPanel {
                width: parent.width
                height: parent.height
                travelY: 220
                model: root.view.playStatePanel

                Repeater {
                    model: root.singlePlaces

                    ActionPlace {
                        required property int modelData

                        x: root.placeX(modelData)
                    }
                }
                ActionButton {
                    objectName: "foldBtn"
                    x: 16
                    width: 176
                    model: root.view.foldBtn
                    kind: "red"
                    text: root.foldText
                    onClicked: root.view.OnFoldClick()
                }
                ActionButton {
                    readonly property bool confirms: root.view.raisePanelView.panel.visible

                    objectName: "raiseBtn"
                    x: root.placeX(2)
                    model: root.view.raiseBtn
                    icon: confirms ? "check" : "arrow_up"
                    text: Words.get("GAME", "BAR.RAISE")
                    amount: confirms ? root.view.raisePanelView.raisedAmount.text : ""
                    onClicked: root.view.raisePanelView.OnRaiseClick()
                }
                ActionButton {
                    objectName: "allInBtn"
                    x: root.placeX(3)
                    model: root.view.allInBtn
                    kind: "plain"
                    text: Words.get("GAME", "BAR.ALL_IN")
                    amount: root.view.myBuyInAmount.text
                    onClicked: root.view.OnAllInClick()
                }
                Lazy {
                    anchors.fill: parent
                    active: true
                    content: root.playControls
                }
            }
        }
    }
}
