import QtQuick

// A text field of one line or several, in which Tab moves the focus to the field below.
Tappable {
    id: root

    property string text: model?.text ?? ""
    property string placeholder: ""
    property int characterLimit: model?.characterLimit ?? 0
    property string icon: ""
    property bool multiline: false
    property bool password: false
    property bool digitsOnly: false
    // Takes the focus whenever it comes into view.
    property bool autoFocus: false
    readonly property Item editor: multiline ? lines : line

    signal edited(string text)
    signal accepted

    function takeFocus() {
        editor.forceActiveFocus()
    }

    function followVisibility() {
        if (visible && autoFocus)
            takeFocus()
        else if (!visible)
            editor.focus = false
    }

    function commit(source) {
        if (source !== editor || source.text === text)
            return
        let typed = digitsOnly ? source.text.replace(/[^0-9]/g, "") : source.text
        if (characterLimit > 0 && typed.length > characterLimit)
            typed = characterLimit > text.length ? typed.slice(0, characterLimit).replace(/[\uD800-\uDBFF]$/, "") : text
        if (typed !== text) {
            if (model)
                model.Edit(typed)
            else
                text = typed
            edited(text)
        }
        if (source.text !== text) {
            const cursor = source.cursorPosition - (source.length - text.length)
            source.text = Qt.binding(() => root.text)
            source.cursorPosition = Math.max(0, cursor)
        }
    }

    // Tab never leaves a popup for a field that it covers.
    function popupOf(item) {
        while (item && !item.isPopup)
            item = item.parent
        return item
    }

    function focusFieldBelow() {
        let nearest = null
        let nearestDistance = Infinity
        const seen = new Set([editor])
        for (let field = editor.nextItemInFocusChain(); field && !seen.has(field); field = field.nextItemInFocusChain()) {
            seen.add(field)
            const offset = field.mapToItem(editor, 0, 0)
            const distance = Math.hypot(offset.x, offset.y)
            if (offset.y > line.height / 2 && distance < nearestDistance && popupOf(field) === popupOf(root)) {
                nearest = field
                nearestDistance = distance
            }
        }
        if (nearest)
            nearest.forceActiveFocus()
    }

    caption: model?.placeholder || placeholder
    implicitWidth: 420
    implicitHeight: multiline ? 160 : Theme.touch
    opacity: enabled ? 1 : 0.55

    onClicked: takeFocus()
    onVisibleChanged: followVisibility()
    Component.onCompleted: followVisibility()

    Plate {
        anchors.fill: parent
        radius: 14
        color: Theme.well
        borderWidth: 2
        borderColor: root.editor.activeFocus ? Theme.gold : Theme.line
    }
    Icon {
        x: 16
        y: (line.height - size) / 2
        visible: root.icon !== ""
        name: root.icon
        size: 28
        opacity: 0.6
    }
    GameLabel {
        anchors.fill: line
        visible: root.text === "" && !line.inputMethodComposing && !lines.inputMethodComposing
        tone: "muted"
        opacity: 0.75
        text: root.caption
    }
    TextInput {
        id: line
        x: root.icon ? 54 : 18
        width: root.width - x - 18
        height: root.multiline ? Theme.touch : root.height
        visible: !root.multiline
        clip: contentWidth > width
        text: root.text
        color: Theme.ivory
        selectionColor: Theme.gold
        selectedTextColor: Theme.ink
        font { family: Theme.bodyFont; pixelSize: Theme.bodySize }
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        selectByMouse: true
        activeFocusOnTab: true
        onTextChanged: root.commit(line)
        onAccepted: root.accepted()
        Keys.onTabPressed: root.focusFieldBelow()
    }
    Flickable {
        id: scroller
        anchors { fill: parent; leftMargin: line.x; rightMargin: 18; topMargin: 15; bottomMargin: 12 }
        visible: root.multiline
        clip: true
        contentHeight: lines.height
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: lines
            width: scroller.width
            height: Math.max(implicitHeight, scroller.height)
            text: root.multiline ? root.text : ""
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: line.color
            selectionColor: line.selectionColor
            selectedTextColor: line.selectedTextColor
            font: line.font
            activeFocusOnTab: true
            onTextChanged: root.commit(lines)
            onCursorRectangleChanged: {
                const lowest = cursorRectangle.y + cursorRectangle.height - scroller.height
                scroller.contentY = Math.max(lowest, Math.min(scroller.contentY, cursorRectangle.y))
            }
            Keys.onTabPressed: root.focusFieldBelow()
        }
    }
}
