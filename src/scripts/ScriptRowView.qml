// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One listed script: its name and description as the server sent them, and the row's controls.
Rectangle {
    id: row
    required property SceneNode entry
    // The row node's own component, from the model's "component" role.
    required property QtObject component

    readonly property ScriptRow item: row.component as ScriptRow
    readonly property string name: row.item?.nameLabel?.text ?? ""

    implicitHeight: column.implicitHeight + 2 * Theme.spacingLarge
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line
    Accessible.role: Accessible.ListItem
    Accessible.name: row.name

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacingLarge
        spacing: Theme.spacingSmall

        Label {
            Layout.fillWidth: true
            text: row.name
            textFormat: Text.PlainText
            color: Theme.ink
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            visible: text.length > 0
            text: row.item?.infoLabel?.text ?? ""
            textFormat: Text.PlainText
            color: Theme.inkMuted
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacingSmall
            spacing: Theme.spacing
            Repeater {
                model: row.item?.actions?.entries ?? null
                delegate: CommandButton {
                    id: action
                    required property SceneNode entry
                    button: action.entry as SceneButton
                }
            }
        }
    }
}
