pragma Singleton
import QtQuick

// The FlightAnchors on screen, by name.
QtObject {
    readonly property var all: new Set()

    // The middle of the named anchor in `layer`'s coordinates, or null. Of several with one name a visible one wins.
    function locate(name, layer) {
        let found = null
        all.forEach(anchor => {
            if (anchor.name === name && !found?.visible)
                found = anchor
        })
        return found ? found.mapToItem(layer, found.width / 2, found.height / 2) : null
    }
}
