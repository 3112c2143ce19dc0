import QtQuick
import Velmora.Ui

// The table itself, placed on the Stage. One picture, so that it costs a single copy per repaint.
Art {
    // teenPatti, variation, poker, pokerPatti or battle
    property string felt: ""

    x: 70
    y: 140
    width: 1140
    height: 490
    source: felt ? `qrc:/assets/tables/${felt}.svg` : ""
}
