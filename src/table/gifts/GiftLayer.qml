import QtQuick
import Velmora.Ui

// The gift shop, and the gifts in flight above it.
Stage {
    id: root

    required property var controller

    GiftsParentView { view: root.controller.giftView }
    FlightLayer {
        model: root.controller.flights
        templates: ({ gift: flyingGift })
    }
    Component {
        id: flyingGift

        Pictogram {
            size: 64
            scale: 0.8
            rotation: 360 * (parent?.flight?.progress ?? 0)
            text: parent?.flight?.text ?? ""
        }
    }
}
