// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The exits that are no compass direction, on a card over the room view, with its close control.
Item {
    id: panel
    required property Compass map

    visible: panel.map?.otherExitsPanel?.shown ?? false

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
    }
    // The room below takes no taps while the panel is open.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: Math.min(parent.height - 2 * Theme.margin, layout.implicitHeight + 2 * Theme.margin)
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        ColumnLayout {
            id: layout
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacing

            Label {
                id: title
                Layout.fillWidth: true
                text: panel.map?.otherExitsTitle?.text ?? ""
                textFormat: Text.PlainText
                color: Theme.ink
                font.family: Theme.serifFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            Rectangle {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 2
                color: Theme.accent
            }

            Label {
                visible: otherExits.count === 0
                text: qsTr("此处别无出路。")
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
            // Only the rows on screen have buttons, however many exits the server sends.
            ChipGrid {
                id: otherExits
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: -Theme.spacing
                Layout.preferredHeight: implicitHeight
                Layout.minimumHeight: Math.min(implicitHeight, chipHeight)
                visible: count > 0
                maxRows: 8
                Accessible.role: Accessible.List
                Accessible.name: title.text
                model: panel.map?.otherExitButtons?.entries ?? null
                delegate: RoomButton {
                    id: exitChip
                    required property SceneNode entry
                    button: exitChip.entry as SceneButton
                    width: otherExits.chipWidth
                    height: otherExits.chipHeight
                }
            }

            RoomButton {
                Layout.alignment: Qt.AlignRight
                accent: true
                button: panel.map?.otherExitsCloseButton ?? null
            }
        }
    }
}
