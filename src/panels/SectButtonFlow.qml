// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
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
    // Only the rows on screen have buttons, however many the server sends.
    ChipGrid {
        id: buttons
        Layout.fillWidth: true
        Layout.rightMargin: -Theme.spacing
        Layout.preferredHeight: implicitHeight
        chipHeight: Theme.touchTarget
        maxRows: 3
        minimumChipWidth: Theme.scaled(88)
        Accessible.role: Accessible.List
        Accessible.name: group.caption
        model: group.container?.entries ?? null
        delegate: CommandButton {
            id: chip
            required property SceneNode entry
            button: chip.entry as SceneButton
            width: buttons.chipWidth
            height: buttons.chipHeight
        }
    }
}
