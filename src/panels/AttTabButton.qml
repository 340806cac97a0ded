import QtQuick
import QtQuick.Controls
import Jianghu

// One tab of the character panel, drawn for a scene toggle; the scene keeps which tab is on.
AbstractButton {
    id: tab
    required property var entry
    readonly property SceneToggle toggle: tab.entry

    text: tab.toggle?.label?.text ?? ""
    visible: tab.toggle?.shown ?? false
    checked: tab.toggle?.isOn ?? false
    implicitHeight: Theme.touchTarget
    font.pixelSize: Theme.fontBody
    Accessible.role: Accessible.PageTab
    Accessible.name: tab.text
    Accessible.checkable: true
    Accessible.checked: tab.checked
    onClicked: tab.toggle?.tap()

    contentItem: Label {
        text: tab.text
        font.pixelSize: tab.font.pixelSize
        font.bold: tab.checked
        color: tab.checked ? Theme.accent : Theme.inkMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: tab.down ? Theme.cardAlt : Theme.card
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            height: 2
            radius: 1
            color: Theme.accent
            visible: tab.checked
        }
    }
}
