pragma Singleton
import QtQuick

// The popups on screen, so that the back key finds the one on top.
QtObject {
    readonly property var popups: []

    function track(popup, open) {
        const index = popups.indexOf(popup)
        if (index >= 0)
            popups.splice(index, 1)
        if (open)
            popups.push(popup)
    }

    // Where an item is drawn: its z and its place among its siblings, and before those the same of each ancestor.
    function depthOf(item) {
        if (!item.parent)
            return []
        return [...depthOf(item.parent), item.z, Array.from(item.parent.children).indexOf(item)]
    }

    // Popups that open together, as they do on arriving in the Menu, do so in no particular order.
    function upper(first, second) {
        const [a, b] = [depthOf(first), depthOf(second)]
        const parting = a.findIndex((step, index) => step !== b[index])
        return parting >= 0 && (parting >= b.length || a[parting] > b[parting]) ? first : second
    }

    // Does what the top popup's close button does. False when there is no such button.
    function closeTop() {
        const top = popups.length > 0 ? popups.reduce(upper) : null
        if (!top?.closable)
            return false
        top.closeClicked()
        return true
    }
}
