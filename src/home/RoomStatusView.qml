// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// The room view's status strip: three compact bars and the potential.
Item {
    id: roomStatus
    required property Client client
    required property SceneNode page

    readonly property RoomStatusPanel hp: roomStatus.client.screens.roomStatus

    implicitWidth: 360
    implicitHeight: layout.implicitHeight

    // The potential shares the bars' row while three bars with their numbers and it fit; else it
    // takes a line of its own under them. Sample texts, so a growing number moves nothing.
    readonly property real barHeight: Theme.scaled(22)
    readonly property bool oneRow: roomStatus.width >= 3 * (barSample.width + roomStatus.barHeight / 2)
                                   + potentialSample.width + 3 * layout.columnSpacing

    TextMetrics {
        id: barSample
        font.pixelSize: Math.max(10, Math.round(roomStatus.barHeight * 0.72))
        text: "888/888"
    }
    TextMetrics {
        id: potentialSample
        font.pixelSize: Theme.fontSmall
        text: qsTr("潜能：999")
    }

    GridLayout {
        id: layout
        anchors.fill: parent
        columns: roomStatus.oneRow ? 4 : 3
        columnSpacing: Theme.spacingSmall
        rowSpacing: 0

        StatBar {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: roomStatus.barHeight
            name: qsTr("气血")
            bar: roomStatus.hp?.hpLine ?? null
            fullWidth: roomStatus.hp?.barWidth ?? 0
            numbers: roomStatus.hp?.hpText ?? null
            color: Theme.accent
        }
        StatBar {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: roomStatus.barHeight
            name: qsTr("内力")
            bar: roomStatus.hp?.neiLine ?? null
            fullWidth: roomStatus.hp?.barWidth ?? 0
            numbers: roomStatus.hp?.neiText ?? null
            color: Theme.indigo
        }
        StatBar {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: roomStatus.barHeight
            name: qsTr("精神")
            bar: roomStatus.hp?.jingLine ?? null
            fullWidth: roomStatus.hp?.barWidth ?? 0
            numbers: roomStatus.hp?.jingText ?? null
            color: Theme.gold
        }
        Label {
            Layout.columnSpan: roomStatus.oneRow ? 1 : 3
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            // Plain lookups, no optional chain: the binding compiles to C++ and runs per "hp".
            text: roomStatus.hp && roomStatus.hp.potential ? roomStatus.hp.potential.text : ""
            textFormat: Text.PlainText
            color: Theme.inkMuted
            font.pixelSize: Theme.fontSmall
        }
    }
}
