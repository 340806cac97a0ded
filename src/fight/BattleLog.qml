// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// The fight's log, oldest line first, in the list the log and the chat use: the scene's scroll
// bar says where to look (0 the newest line, 1 the oldest), and where the player scrolls to is
// written back, so the next delayed scroll brings the newest line into view again.
Rectangle {
    id: battleLog
    property SceneNode lines: null
    property SceneScrollBar scrollBar: null

    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line

    LogChatList {
        id: view
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacingSmall
        container: battleLog.lines
        bar: battleLog.scrollBar
        emptyText: qsTr("战斗记录")
        Accessible.role: Accessible.List
        Accessible.name: qsTr("战斗记录")

        delegate: Label {
            id: line
            required property SceneNode entry
            // Waiting in the list's pool, it shows nothing, to a screen reader either.
            property bool pooled: false
            visible: !line.pooled
            ListView.onPooled: line.pooled = true
            ListView.onReused: line.pooled = false
            width: view.width
            text: (entry as SceneLabel)?.text ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.ink
            font.pixelSize: Theme.fontBody
            lineHeight: 1.2
        }
    }
}
