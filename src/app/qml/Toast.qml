pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// One launched notification. It dismisses itself after a while and takes no taps, so a toast
// over a field never swallows the tap meant for the field.
Rectangle {
    id: toast
    required property SceneNotifier notifier
    required property int index
    required property string title
    required property string text

    implicitHeight: column.implicitHeight + 2 * column.anchors.topMargin
    radius: Theme.radius
    color: Theme.toast
    border.color: Theme.gold
    border.width: 1

    Accessible.role: Accessible.AlertMessage
    Accessible.name: toast.title + " " + toast.text

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Theme.spacingLarge
        anchors.rightMargin: Theme.spacingLarge
        anchors.topMargin: Theme.spacing + Theme.spacingSmall
        spacing: Theme.spacingSmall

        Label {
            width: parent.width
            text: toast.title
            textFormat: Text.PlainText
            color: Theme.toastTitle
            font.pixelSize: Theme.fontSmall
            font.bold: true
            elide: Text.ElideRight
            visible: text.length > 0
        }
        Label {
            width: parent.width
            text: toast.text
            textFormat: Text.PlainText
            color: Theme.toastText
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
        }
    }

    Timer {
        interval: Theme.toastDuration
        running: true
        onTriggered: toast.notifier.dismiss(toast.index)
    }
}
