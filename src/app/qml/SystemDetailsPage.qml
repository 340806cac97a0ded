pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A page of system text: the message page's label as plain text.
PopupFrame {
    id: detailsPage
    contentHeight: message.implicitHeight

    readonly property SceneMessagePage messagePage: detailsPage.page as SceneMessagePage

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
            text: detailsPage.messagePage?.message?.text ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            lineHeight: 1.3
        }
    }
}
