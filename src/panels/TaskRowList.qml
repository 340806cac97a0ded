// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// A panel of task rows under its header: one row per entry of rows, and a quiet line while
// there are none.
Rectangle {
    id: panel
    required property string title
    required property string emptyText
    property SceneContainer rows: null

    color: Theme.paper

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            title: panel.title
        }
        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: panel.rows?.entries ?? null
            ScrollBar.vertical: ContentScrollBar {
                id: listBar
            }
            delegate: TaskRowView {
                width: list.width - listBar.gutter
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.spacingLarge * 2
                visible: list.count === 0
                text: panel.emptyText
                color: Theme.inkFaint
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
