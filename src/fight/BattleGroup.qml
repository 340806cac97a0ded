import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One side of the fight: its heading and one row per fighter, in the order they came.
ColumnLayout {
    id: battleGroup
    property string title
    property SceneContainer group: null
    property color sealColor: Theme.accent

    spacing: Theme.spacingSmall

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing

        Label {
            text: battleGroup.title
            color: battleGroup.sealColor
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.line
        }
    }
    Repeater {
        id: rows
        model: battleGroup.group?.entries ?? null
        delegate: FighterRow {
            Layout.fillWidth: true
            sealColor: battleGroup.sealColor
        }
    }
    Label {
        Layout.fillWidth: true
        visible: rows.count === 0
        text: qsTr("等待对阵……")
        color: Theme.inkFaint
        font.pixelSize: Theme.fontSmall
    }
}
