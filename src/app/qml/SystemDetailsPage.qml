pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A page of system text: the message label (first child of the page's content) as plain text.
PopupFrame {
    id: detailsPage
    contentHeight: message.implicitHeight

    SceneChild {
        id: messageChild
        parentNode: detailsPage.page?.content ?? null
        row: 0
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: message.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Label {
            id: message
            width: flick.width
            text: (messageChild.node as SceneLabel)?.text ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            lineHeight: 1.3
        }
    }
}
