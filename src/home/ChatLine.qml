// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// One chat line: the channel, the sender (a tap looks at them) and the text, which wraps under
// itself so the channel and sender stay a column of their own.
Row {
    id: line
    required property SceneNode entry
    // The row node's own component, from the model's "component" role.
    required property QtObject component
    // None while the chat is hidden: its lines follow no entry then (at the cap the oldest entry
    // comes back as the newest, and a hidden list keeps the oldest lines made), and catch up
    // when it shows.
    readonly property ChatEntry log: line.ListView.view && line.ListView.view.visible
                                     ? line.component as ChatEntry : null
    // Waiting in the list's pool, it shows nothing, to a screen reader either, until reused.
    property bool pooled: false
    visible: !line.pooled
    ListView.onPooled: line.pooled = true
    ListView.onReused: line.pooled = false

    // A hold on the sender asks for the line's copy menu (the list handles holds elsewhere).
    signal menuRequested(SceneNode entry, Item item, point position)

    spacing: Theme.spacingSmall
    bottomPadding: Theme.spacing

    Rectangle {
        id: badge
        width: channel.implicitWidth + 2 * Theme.spacingSmall + 2
        height: channel.implicitHeight + 2
        y: 1
        radius: 3
        color: Theme.cardAlt
        border.color: Theme.line

        Label {
            id: channel
            anchors.centerIn: parent
            text: line.log && line.log.channel ? line.log.channel.text : ""
            textFormat: Text.PlainText
            color: Theme.gold
            font.pixelSize: Theme.fontSmall
        }
    }

    AbstractButton {
        id: sender
        visible: line.log && line.log.sender ? line.log.sender.shown : false
        text: line.log && line.log.userName ? line.log.userName.text : ""
        Accessible.role: Accessible.Button
        Accessible.name: AssistiveTech.naming ? sender.text.trim() : sender.text
        onClicked: (line.log.sender as SceneButton)?.tap()
        // Held, the sender is part of the line to copy; a hold is not a tap.
        onPressAndHold: line.menuRequested(line.entry, sender, Qt.point(sender.pressX, sender.pressY))

        contentItem: Label {
            text: sender.text
            textFormat: Text.PlainText
            color: sender.down ? Theme.accentDown : Theme.accent
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }

    Label {
        width: Math.max(0, line.width - badge.width - (sender.visible ? sender.width + line.spacing : 0)
                           - line.spacing)
        text: line.log && line.log.message ? line.log.message.text : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.ink
        font.pixelSize: Theme.fontBody
        lineHeight: 1.2
        // A line that names the player or one of their words stands out.
        background: Rectangle {
            visible: line.log !== null && MentionLink.matches(line.log, line.log.message?.text ?? "")
            color: Theme.mention
            radius: 2
        }
    }
}
