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
    implicitHeight: Theme.scaled(22)

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spacingSmall

        StatBar {
            Layout.fillWidth: true
            Layout.fillHeight: true
            name: qsTr("气血")
            bar: roomStatus.hp?.hpLine ?? null
            fullWidth: roomStatus.hp?.barWidth ?? 0
            numbers: roomStatus.hp?.hpText ?? null
            color: Theme.accent
        }
        StatBar {
            Layout.fillWidth: true
            Layout.fillHeight: true
            name: qsTr("内力")
            bar: roomStatus.hp?.neiLine ?? null
            fullWidth: roomStatus.hp?.barWidth ?? 0
            numbers: roomStatus.hp?.neiText ?? null
            color: Theme.indigo
        }
        StatBar {
            Layout.fillWidth: true
            Layout.fillHeight: true
            name: qsTr("精神")
            bar: roomStatus.hp?.jingLine ?? null
            fullWidth: roomStatus.hp?.barWidth ?? 0
            numbers: roomStatus.hp?.jingText ?? null
            color: Theme.gold
        }
        Label {
            // Plain lookups, no optional chain: the binding compiles to C++ and runs per "hp".
            text: roomStatus.hp && roomStatus.hp.potential ? roomStatus.hp.potential.text : ""
            textFormat: Text.PlainText
            color: Theme.inkMuted
            font.pixelSize: Theme.fontSmall
        }
    }
}
