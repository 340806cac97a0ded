pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A page of system text: the message label (first child of the page's content) as plain text,
// and, where the page has one (the start-up page), the "不再显示" toggle below it.
PopupFrame {
    id: detailsPage
    readonly property SceneNode hideNode: hideChild.node
    readonly property bool hasHide: (detailsPage.hideNode as SceneToggle) !== null

    contentHeight: message.implicitHeight + (detailsPage.hasHide ? hide.implicitHeight : 0)

    SceneChild {
        id: messageChild
        parentNode: detailsPage.page?.content ?? null
        row: 0
    }
    SceneChild {
        id: hideChild
        parentNode: detailsPage.page?.content ?? null
        row: 1
    }

    Flickable {
        id: flick
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: detailsPage.hasHide ? hide.top : parent.bottom
        contentWidth: width
        contentHeight: message.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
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

    CheckBox {
        id: hide
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        visible: detailsPage.hasHide
        leftPadding: 0
        text: (detailsPage.hideNode as SceneToggle)?.label?.text ?? ""
        checked: (detailsPage.hideNode as SceneToggle)?.isOn ?? false
        font.pixelSize: Theme.fontBody
        Accessible.name: hide.text
        Accessible.onPressAction: hide.toggle()
        // A tap, the keyboard and the screen reader all end here.
        onCheckedChanged: {
            const toggle = detailsPage.hideNode as SceneToggle;
            if (toggle && toggle.isOn !== hide.checked)
                toggle.isOn = hide.checked;
        }
    }
}
