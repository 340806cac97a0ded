import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// A caption over a group of a sect's command buttons; hidden while the group is empty.
ColumnLayout {
    id: group
    property string caption
    property var container

    visible: buttons.count > 0
    spacing: Theme.spacing

    Label {
        text: group.caption
        color: Theme.inkMuted
        font.family: Theme.serifFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.spacing
        Repeater {
            id: buttons
            model: group.container?.entries ?? null
            delegate: CommandButton {
                required property SceneNode entry
                button: entry
            }
        }
    }
}
