pragma Singleton
import QtQuick

// The popups on screen, in the order they opened, so that the back key finds the one on top.
QtObject {
    readonly property var popups: []

    function track(popup, open) {
        const index = popups.indexOf(popup)
        if (index >= 0)
            popups.splice(index, 1)
        if (open)
            popups.push(popup)
    }

    // Does what the top popup's close button does. False when there is no such button.
    function closeTop() {
        const top = popups[popups.length - 1]
        if (!top?.closable)
            return false
        top.closeClicked()
        return true
    }
}
