pragma Singleton
import QtQuick

// The FlightAnchors on screen, by name.
QtObject {
    // Not a Set: in Qt 6.4, deleting from a full one reads past its end.
    readonly property var all: []

    function forget(anchor) {
        const index = all.indexOf(anchor)
        if (index >= 0)
            all.splice(index, 1)
    }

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
