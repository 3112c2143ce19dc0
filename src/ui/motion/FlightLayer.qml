pragma ComponentBehavior: Bound
import QtQuick

// Draws the flights of a Flights widget between their anchors.
Item {
    id: root

    property var model: null
    // What each kind of flight looks like. A component reads its flight as `parent.flight`.
    property var templates: ({})
    property real cardWidth: 56

    anchors.fill: parent

    Component {
        id: chips

        Item {
            id: pile

            readonly property string amount: parent?.flight?.text ?? ""

            ChipStack {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 }
                count: 4
            }
            ChipAmount {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                visible: text !== ""
                plate: true
                size: Theme.smallSize
                text: pile.amount
            }
        }
    }
    Component {
        id: card

        PlayingCard { width: root.cardWidth }
    }
    Repeater {
        model: root.model

        Lazy {
            required property var row
            readonly property var flight: row
            // Anchors are looked up whenever the flight advances, so one that moves is followed.
            readonly property var place: {
                const progress = flight?.progress ?? 0
                const from = flight ? FlightAnchors.locate(flight.start, root) : null
                const to = flight ? FlightAnchors.locate(flight.end, root) : null
                return from && to ? Qt.point(from.x + (to.x - from.x) * progress, from.y + (to.y - from.y) * progress)
                                  : null
            }

            visible: place !== null
            fill: false
            width: item?.width ?? 0
            height: item?.height ?? 0
            x: (place?.x ?? 0) - width / 2
            y: (place?.y ?? 0) - height / 2
            scale: flight?.scale ?? 1
            rotation: flight?.rotation ?? 0
            content: flight ? root.templates[flight.kind] ?? (flight.kind === "card" ? card : chips) : null
        }
    }
}
