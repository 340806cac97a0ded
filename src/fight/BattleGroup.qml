// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One side of the fight: its heading and one row per fighter, in the order they came.
ColumnLayout {
    id: battleGroup
    property string title
    property SceneContainer group: null
    property color sealColor: Theme.accent
    // About three fighters' rows.
    property real maximumListHeight: 3.5 * Theme.scaled(64)

    spacing: Theme.spacingSmall

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing

        Label {
            text: battleGroup.title
            color: battleGroup.sealColor
            font.family: Theme.serifFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.line
        }
    }
    // A few fighters show; more scroll, and only those on screen are drawn, however many the
    // server sends.
    ListView {
        id: rows
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(rows.contentHeight, battleGroup.maximumListHeight)
        visible: rows.count > 0
        spacing: Theme.spacingSmall
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: rows.contentHeight > rows.height
        Accessible.role: Accessible.List
        Accessible.name: battleGroup.title
        model: battleGroup.group?.entries ?? null
        delegate: FighterRowView {
            width: rows.width - rowsBar.gutter
            sealColor: battleGroup.sealColor
        }
        ScrollBar.vertical: ContentScrollBar {
            id: rowsBar
        }
    }
    Label {
        Layout.fillWidth: true
        visible: (battleGroup.group?.hiddenCount ?? 0) > 0
        text: battleGroup.group?.hiddenNote ?? ""
        textFormat: Text.PlainText
        color: Theme.inkFaint
        font.pixelSize: Theme.fontSmall
    }
    Label {
        Layout.fillWidth: true
        visible: rows.count === 0
        text: qsTr("等待对阵……")
        color: Theme.inkFaint
        font.pixelSize: Theme.fontSmall
    }
}
