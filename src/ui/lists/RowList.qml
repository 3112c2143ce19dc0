import QtQuick

// A scrolling list of a Rows model, with a scroll indicator and a message for when it is empty.
ListView {
    id: root

    property string emptyText: ""
    property string emptyIcon: "inbox"
    // Keeps the newest row in view, as a chat does.
    property bool followEnd: false
    // A row's width, leaving room for the indicator.
    readonly property real rowWidth: width - 14

    clip: true
    spacing: 10
    boundsBehavior: Flickable.StopAtBounds

    onCountChanged: if (followEnd) Qt.callLater(root.positionViewAtEnd) // qmllint disable type

    EmptyState {
        parent: root
        anchors.centerIn: parent
        width: root.width - 48
        visible: root.count === 0 && root.emptyText !== ""
        icon: root.emptyIcon
        text: root.emptyText
    }
    ScrollIndicator {
        flickable: root
    }
}
