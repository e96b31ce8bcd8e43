import QtQuick 2.15

// The implicit width `button` would have showing the longest of `texts`: a
// button whose text follows its state asks for that much, so what stands
// beside it keeps its place and the button its whole text.
FontMetrics {
    id: root

    property Item button: null
    property var texts: []

    readonly property real buttonWidth: {
        if (!button)
            return 0
        let widest = 0
        for (let i = 0; i < texts.length; ++i)
            widest = Math.max(widest, advanceWidth(texts[i]))
        return button.implicitWidth + Math.max(0, Math.ceil(widest - advanceWidth(button.text)))
    }

    font: button ? button.font : Qt.application.font
}
