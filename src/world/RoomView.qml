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
    readonly property real padding: Theme.spacing + 4

    // What the layout needs: the compass at its full height (with the other exits' opener under
    // it), and the description at least three lines high (or as high as its text).
    readonly property real compassHeight: 3 * Theme.touchTarget + 12 + Theme.spacing + Theme.touchTarget
    readonly property real descriptionMinimum: Math.max(48, Math.min(description.implicitHeight,
                                                                     Math.ceil(3 * 1.3 * lineMetrics.height))
                                                        + 2 * Theme.spacing)
    // Sideways, when the compass and its opener are taller than their column, the opener goes to
    // the other column, under the description.
    readonly property bool openerBeside: view.wide
                                         && statusColumn.implicitHeight + grid.rowSpacing + view.compassHeight
                                            + 2 * view.padding > view.height
    readonly property bool openerShown: (view.client.screens.battleButtons?.movementPanel?.shown ?? false)
                                        && (view.map?.otherExitsButton?.shown ?? false)
    readonly property real occupantsHeight: occupants.visible ? grid.rowSpacing + occupants.implicitHeight : 0
    readonly property real neededHeight: {
        const top = 2 * view.padding + statusColumn.implicitHeight + grid.rowSpacing;
        if (!view.wide)
            return top + movement.implicitHeight + grid.rowSpacing + view.descriptionMinimum + view.occupantsHeight;
        const opener = view.openerBeside && view.openerShown ? grid.rowSpacing + Theme.touchTarget : 0;
        return top + Math.max(movement.implicitHeight, view.descriptionMinimum + opener + view.occupantsHeight);
    }
    // Too short for all of it (big text on a phone): the whole view scrolls, with its bar in
    // sight, and the description shows at its full height.
    // (Not before the first layout, or the bar would flash up as the view is made.)
    readonly property bool scrolls: view.height > 0 && view.neededHeight > view.height

    color: Theme.paper

    FontMetrics {
        id: lineMetrics
        font.pixelSize: Theme.fontBody
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: flick.width
        contentHeight: view.scrolls ? grid.implicitHeight + 2 * view.padding : flick.height
        interactive: view.scrolls
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Under the open other-exits panel the room takes no keys, and a screen reader does not
        // find it.
        enabled: !(view.map?.otherExitsPanel?.shown ?? false)
        visible: !(view.map?.otherExitsPanel?.shown ?? false) || !AssistiveTech.active
        ScrollBar.vertical: PageScrollBar {
            id: roomBar
        }

        GridLayout {
            id: grid
            x: view.padding
            y: view.padding
            // The right margin holds the scroll bar, so the bar covers nothing.
            width: flick.width - view.padding - Math.max(view.padding, roomBar.width)
            height: view.scrolls ? grid.implicitHeight : flick.height - 2 * view.padding
            columns: view.wide ? 2 : 1
            rowSpacing: Theme.spacing
            columnSpacing: Theme.spacing + 4

            // The width of each column when wide.
            readonly property real half: Math.floor((grid.width - grid.columnSpacing) / 2)

            Column {
                id: statusColumn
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
                id: movement
                Layout.row: 1
                Layout.column: 0
                Layout.rowSpan: view.wide ? 3 : 1
                Layout.fillWidth: !view.wide
                Layout.preferredWidth: view.wide ? grid.half : -1
                Layout.alignment: Qt.AlignTop
                client: view.client
                page: view.page

                CompassGrid {
                    width: parent ? parent.width : 0
                    map: view.map
                    withOtherExits: !view.openerBeside
                }
            }

            // The description, scrolled when long.
            Rectangle {
                Layout.row: view.wide ? 1 : 2
                Layout.column: view.wide ? 1 : 0
                Layout.preferredWidth: view.wide ? grid.half : -1
                Layout.fillWidth: true
                Layout.fillHeight: !view.scrolls
                Layout.preferredHeight: view.scrolls ? Math.max(48, description.implicitHeight + 2 * Theme.spacing)
                                                     : view.descriptionMinimum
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
                    interactive: !view.scrolls
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: PageScrollBar {
                        id: descriptionBar
                    }

                    // A new room's description starts at its top, and so does a view that scrolls.
                    Connections {
                        target: view.room?.description ?? null
                        function onTextChanged() {
                            descriptionFlick.cancelFlick();
                            descriptionFlick.contentY = 0;
                            flick.cancelFlick();
                            flick.contentY = 0;
                        }
                    }

                    Label {
                        id: description
                        width: descriptionFlick.width - descriptionBar.width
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

            // Sideways in a short window: the other exits' opener, under the description.
            RoomButton {
                Layout.row: view.wide ? 2 : 4
                Layout.column: view.wide ? 1 : 0
                Layout.preferredWidth: Math.min(grid.half, 200)
                Layout.alignment: Qt.AlignLeft
                button: view.map?.otherExitsButton ?? null
                visible: view.openerBeside && view.openerShown
            }

            // Who and what is here: only the rows on screen have buttons, however many there are.
            ChipGrid {
                id: occupants
                Layout.row: 3
                Layout.column: view.wide ? 1 : 0
                Layout.preferredWidth: view.wide ? grid.half : -1
                Layout.fillWidth: true
                Layout.rightMargin: -Theme.spacing
                Layout.preferredHeight: implicitHeight
                visible: count > 0
                // Two to a row in a column half a phone wide: the names are short.
                minimumChipWidth: Theme.scaled(96)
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
    }

    OtherExitsPanel {
        anchors.fill: parent
        map: view.map
    }
}
