import QtQuick

// A label that shows one entry of the language file.
GameLabel {
    property string container
    property string key

    text: Words.get(container, key)
}
