import QtQuick

// A named place where flights start and end: the middle of its parent.
Item {
    id: root

    property string name

    anchors.centerIn: parent

    Component.onCompleted: FlightAnchors.all.push(root)
    Component.onDestruction: FlightAnchors.forget(root)
}
