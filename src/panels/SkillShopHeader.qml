import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The header of a character panel: a back control, the title and an optional line of server
// text on the right (the skill panel's potential points).
Rectangle {
    id: header
    required property string title
    property string trailing: ""
    signal back

    implicitHeight: Theme.barHeight
    color: Theme.card

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingSmall
        anchors.rightMargin: Theme.margin
        spacing: Theme.spacing

        ToolButton {
            id: backButton
            text: qsTr("‹ 返回")
            font.pixelSize: Theme.fontBody
            Accessible.name: qsTr("返回")
            Material.foreground: Theme.ink
            onClicked: header.back()
        }
        Label {
            Layout.fillWidth: true
            text: header.title
            color: Theme.ink
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            visible: header.trailing.length > 0
            text: header.trailing
            textFormat: Text.PlainText
            color: Theme.gold
            font.pixelSize: Theme.fontBody
            font.bold: true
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
