// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Jianghu

// The battle page of one fight, over the whole window: the enemy rows and the rows of the
// player's side, the fight's log (its scroll bar's value 0 is the newest line) and the skill
// buttons.
FullPage {
    id: battlePage
    required property Client client

    // Untyped: a cast straight into a typed property does not build on Qt 6.4.
    readonly property var fight: battlePage.page?.component ?? null

    // Sideways the two sides and the log stand next to each other, so neither hides the other.
    readonly property bool sideways: battlePage.width > battlePage.height

    GridLayout {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        width: battlePage.sideways ? parent.width - 2 * Theme.spacing
                                   : Breakpoints.readable(parent.width, Theme.spacing)
        columns: battlePage.sideways ? 2 : 1
        rowSpacing: Theme.spacing
        columnSpacing: Theme.spacing

        // The two sides take what they need, up to a little under half of the page (upright),
        // or the whole height of the left half (sideways).
        Flickable {
            id: sides
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: battlePage.sideways
            Layout.preferredHeight: battlePage.sideways ? -1 : Math.min(groups.implicitHeight, battlePage.height * 0.45)
            contentWidth: width
            contentHeight: groups.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ContentScrollBar {
                id: sidesBar
            }

            ColumnLayout {
                id: groups
                // The rows keep clear of the scroll bar while it shows.
                width: sides.width - sidesBar.gutter
                spacing: Theme.spacing

                BattleGroup {
                    Layout.fillWidth: true
                    title: qsTr("敌方")
                    group: battlePage.fight?.enemyRows ?? null
                    sealColor: Theme.accent
                }
                BattleGroup {
                    Layout.fillWidth: true
                    title: qsTr("我方")
                    group: battlePage.fight?.allyRows ?? null
                    sealColor: Theme.indigo
                }
            }
        }

        BattleLog {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            lines: battlePage.fight?.logLines ?? null
            scrollBar: battlePage.fight?.logScrollBar ?? null
        }

        BattleSkills {
            Layout.columnSpan: battlePage.sideways ? 2 : 1
            Layout.fillWidth: true
            Layout.rightMargin: -Theme.spacing
            Layout.preferredHeight: implicitHeight
            Layout.maximumHeight: battlePage.height * 0.25
            buttons: battlePage.fight?.buttonGroup ?? null
        }

        // Once the fight is over: its end, over the last lines, and the way out.
        RowLayout {
            id: ended
            Layout.columnSpan: battlePage.sideways ? 2 : 1
            Layout.fillWidth: true
            visible: battlePage.fight?.endTitle?.shown ?? false
            spacing: Theme.spacing

            Label {
                Layout.fillWidth: true
                text: battlePage.fight?.endTitle?.text ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.ink
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            CommandButton {
                button: battlePage.fight?.leaveButton ?? null
                highlighted: true
                Layout.preferredHeight: Theme.touchTarget
            }
        }
    }
}
