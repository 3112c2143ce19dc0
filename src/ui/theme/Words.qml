pragma Singleton
import QtQuick

// The game's labels in the player's language.
QtObject {
    function get(container, key) {
        // Reading the language makes the calling binding follow a change of it.
        void localization.language // qmllint disable unqualified
        return key ? localization.LookUp(container, key) : "" // qmllint disable unqualified
    }

    // A stock text that comes in English, from a controller or the server. An unknown one stays as it is.
    function phrase(text) {
        return get("PHRASES", text)
    }
}
