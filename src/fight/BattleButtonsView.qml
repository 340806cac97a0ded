// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The room view's two button panels: the movement panel (its content given by the room view) and
// the combat skills that take its place during an inline fight. Each shows by its own flag.
ColumnLayout {
    id: view
    required property Client client
    required property SceneNode page
    default property alias movement: movementSlot.data

    readonly property BattleButtonPanel panel: view.client.screens.battleButtons

    spacing: Theme.spacing

    Item {
        id: movementSlot
        Layout.fillWidth: true
        Layout.preferredHeight: movementSlot.children.length > 0 ? movementSlot.children[0].implicitHeight : 0
        visible: view.panel?.movementPanel?.shown ?? false
    }

    Rectangle {
        id: skills
        Layout.fillWidth: true
        Layout.preferredHeight: skillLayout.implicitHeight + 2 * Theme.spacing
        visible: view.panel?.skillPanel?.shown ?? false
        radius: Theme.radius
        color: Theme.cardAlt
        border.color: Theme.accent
        border.width: 1

        ColumnLayout {
            id: skillLayout
            anchors.fill: parent
            anchors.margins: Theme.spacing
            spacing: Theme.spacingSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Rectangle {
                    Layout.preferredWidth: 3
                    Layout.preferredHeight: 16
                    color: Theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("出招")
                    color: Theme.ink
                    font.family: Theme.serifFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
                Label {
                    visible: skillGrid.count === 0
                    text: qsTr("尚无招式")
                    color: Theme.inkFaint
                    font.pixelSize: Theme.fontSmall
                }
            }

            // At most three rows; more scroll, and only the rows on screen have buttons.
            ChipGrid {
                id: skillGrid
                Layout.fillWidth: true
                Layout.rightMargin: -Theme.spacing
                Layout.preferredHeight: implicitHeight
                maxRows: 3
                minimumChipWidth: Theme.scaled(72)
                Accessible.role: Accessible.List
                Accessible.name: qsTr("招式")
                model: view.panel?.buttonGroup?.entries ?? null
                delegate: RoomButton {
                    id: chip
                    required property SceneNode entry
                    button: chip.entry as SceneButton
                    width: skillGrid.chipWidth
                    height: skillGrid.chipHeight
                }
            }
        }
    }
}
