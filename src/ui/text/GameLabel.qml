import QtQuick

// Plain text that shrinks, then elides, to stay inside its width.
Text {
    id: root

    property var model: null
    property string kind: "body" // small, body, heading, amount or title
    property string tone: ""
    property int size: kind === "title" ? Theme.titleSize
                     : kind === "heading" ? Theme.headingSize
                     : kind === "small" ? Theme.smallSize : Theme.bodySize
    property bool bold: kind !== "body" && kind !== "small"
    property bool wrap: false
    property bool centered: false
    // Lets the label be as wide as its text, up to this.
    property real maxWidth: 0

    visible: !model || model.visible
    color: Theme.toneColor(model?.tone || tone, kind === "title" || kind === "amount" ? Theme.gold : Theme.ivory)
    font.family: kind === "title" ? Theme.titleFont : Theme.bodyFont
    font.pixelSize: size
    font.bold: bold
    textFormat: Text.PlainText
    fontSizeMode: wrap ? Text.Fit : Text.HorizontalFit
    minimumPixelSize: Math.min(size, Math.max(16, Math.round(size * 0.6)))
    // Without a line limit, wrapped text of no fixed height would shrink instead of taking more lines.
    maximumLineCount: wrap ? 1000 : undefined
    elide: Text.ElideRight
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter

    // Not `width: maxWidth > 0 ? ... : undefined`. Qt 6.4 loses track of a width binding that turns undefined while
    // another item follows this one's width, and then keeps it, with its context, after the label has gone.
    Binding on width {
        when: root.maxWidth > 0
        value: Math.min(root.implicitWidth, root.maxWidth)
    }
    Binding on text {
        when: !!root.model?.text
        value: root.model?.text ?? ""
    }
}
