// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The skill panel: header with the potential points, the six category tabs, the skill rows and
// the server's command buttons.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property SkillPanel skills: view.client.screens.skills

    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            title: qsTr("武学")
            trailing: view.skills?.potentialText?.text ?? ""
        }
        TabStrip {
            Layout.fillWidth: true
            tabs: view.skills?.tabs ?? null
        }

        ListView {
            id: rows
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: view.skills?.skillRows?.entries ?? null
            ScrollBar.vertical: ContentScrollBar {
                id: rowsBar
            }

            delegate: SkillRowView {
                width: ListView.view.width - rowsBar.gutter
            }

            Label {
                anchors.centerIn: parent
                visible: rows.count === 0
                text: qsTr("此类武功尚未习得。")
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
        }

        // The server's command buttons.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: commands.implicitHeight + 2 * Theme.spacing
            visible: commands.count > 0
            color: Theme.cardAlt

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                height: 1
                color: Theme.line
            }
            // Only the rows on screen have buttons, however many the server sends.
            ChipGrid {
                id: commands
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin - Theme.spacing
                height: implicitHeight
                chipHeight: Theme.touchTarget
                maxRows: 2
                minimumChipWidth: Theme.scaled(88)
                Accessible.role: Accessible.List
                Accessible.name: qsTr("命令")
                model: view.skills?.commandButtons?.entries ?? null
                delegate: CommandButton {
                    id: chip
                    required property SceneNode entry
                    button: chip.entry as SceneButton
                    width: commands.chipWidth
                    height: commands.chipHeight
                }
            }
        }
    }
}
