import QtQuick

// A named place where flights start and end: the middle of its parent.
Item {
    id: root

    property string name

    anchors.centerIn: parent

    Component.onCompleted: FlightAnchors.all.add(root)
    Component.onDestruction: FlightAnchors.all.delete(root)
}
