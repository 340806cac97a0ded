// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The room view: the status strip, the compass (or the combat skills during a fight), the
// room's description and the people and things present; the other exits open over it. When the
// view is wider than tall (a phone held sideways) the compass stands beside the description and
// the people, so all of them stay in sight.
Rectangle {
    id: view
    required property Client client
    required property SceneNode page

    readonly property Compass map: view.client.screens.room
    readonly property OccupantList npc: view.client.screens.occupants
    readonly property RoomDescription room: view.client.screens.roomDescription

    readonly property bool wide: view.width > view.height * 1.15 && view.width >= 400

    color: Theme.paper

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.margins: Theme.spacing + 4
        columns: view.wide ? 2 : 1
        rowSpacing: Theme.spacing
        columnSpacing: Theme.spacing + 4

        // The width of each column when wide.
        readonly property real half: Math.floor((grid.width - grid.columnSpacing) / 2)
        // Under the open other-exits panel the room takes no keys, and a screen reader does not
        // find it.
        enabled: !(view.map?.otherExitsPanel?.shown ?? false)
        visible: !(view.map?.otherExitsPanel?.shown ?? false) || !AssistiveTech.active

        Column {
            Layout.row: 0
            Layout.column: 0
            Layout.columnSpan: grid.columns
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            spacing: Theme.spacingSmall

            RoomStatusView {
                width: parent.width
                client: view.client
                page: view.page
            }
            PinnedTaskLine {
                width: parent.width
                tracker: view.client.screens.tasks?.tracker ?? null
            }
        }

        BattleButtonsView {
            Layout.row: 1
            Layout.column: 0
            Layout.rowSpan: view.wide ? 2 : 1
            Layout.fillWidth: !view.wide
            Layout.preferredWidth: view.wide ? grid.half : -1
            Layout.alignment: Qt.AlignTop
            client: view.client
            page: view.page

            CompassGrid {
                width: parent ? parent.width : 0
                map: view.map
            }
        }

        // The description, scrolled when long.
        Rectangle {
            Layout.row: view.wide ? 1 : 2
            Layout.column: view.wide ? 1 : 0
            Layout.preferredWidth: view.wide ? grid.half : -1
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 48
            radius: Theme.radius
            color: Theme.card
            border.color: Theme.line

            Flickable {
                id: descriptionFlick
                anchors.fill: parent
                anchors.margins: Theme.spacing
                contentWidth: width
                contentHeight: description.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                // A new room's description starts at its top.
                Connections {
                    target: view.room?.description ?? null
                    function onTextChanged() {
                        descriptionFlick.cancelFlick();
                        descriptionFlick.contentY = 0;
                    }
                }

                Label {
                    id: description
                    width: descriptionFlick.width
                    text: view.room?.description?.text ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.ink
                    font.pixelSize: Theme.fontBody
                    lineHeight: 1.3
                }
            }
            Label {
                anchors.centerIn: parent
                visible: description.text.length === 0
                text: qsTr("四下寂静，尚无描述。")
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
        }

        // Who and what is here: only the rows on screen have buttons, however many there are.
        ChipGrid {
            id: occupants
            Layout.row: view.wide ? 2 : 3
            Layout.column: view.wide ? 1 : 0
            Layout.preferredWidth: view.wide ? grid.half : -1
            Layout.fillWidth: true
            Layout.rightMargin: -Theme.spacing
            Layout.preferredHeight: implicitHeight
            visible: count > 0
            Accessible.role: Accessible.List
            Accessible.name: qsTr("在场")
            model: view.npc?.container?.entries ?? null
            note: view.npc?.container?.hiddenNote ?? ""
            delegate: OccupantButton {
                id: occupant
                // Every occupant row is a button.
                required property SceneButton entry
                required property QtObject component
                button: occupant.entry
                npc: component as NpcButton
                fullWidth: view.npc?.barWidth ?? 0
                width: occupants.chipWidth
                height: occupants.chipHeight
            }
        }
    }

    OtherExitsPanel {
        anchors.fill: parent
        map: view.map
    }
}
