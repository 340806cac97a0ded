import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The header of a character panel: the back control, which closes the panel, and its title.
Rectangle {
    id: header
    property string title
    signal back

    implicitHeight: Theme.touchTarget + Theme.spacing
    color: Theme.card

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingSmall
        anchors.rightMargin: Theme.margin
        spacing: Theme.spacing

        ToolButton {
            text: qsTr("‹ 返回")
            Accessible.name: qsTr("返回")
            font.pixelSize: Theme.fontBody
            Material.foreground: Theme.accent
            onClicked: header.back()
        }
        Rectangle {
            Layout.preferredWidth: 4
            Layout.preferredHeight: 20
            radius: 2
            color: Theme.accent
        }
        Label {
            Layout.fillWidth: true
            text: header.title
            textFormat: Text.PlainText
            color: Theme.ink
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.line
    }
}
