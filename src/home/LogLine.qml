// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// One entry of the log: a line of game text, or a row of the server's command buttons.
Column {
    id: line
    required property SceneNode entry
    required property string kind
    readonly property bool isRow: line.kind === "logRow"
    // The line's label, held guarded: it reads null once a trimmed entry is gone. Untyped: a
    // cast straight into a typed property does not build on Qt 6.4.
    readonly property var label: line.isRow ? null : line.entry
    // Waiting in the list's pool, it shows nothing, to a screen reader either, until reused.
    property bool pooled: false
    visible: !line.pooled
    ListView.onPooled: line.pooled = true
    ListView.onReused: line.pooled = false

    bottomPadding: Theme.spacingSmall

    Label {
        width: line.width
        visible: !line.isRow
        text: line.isRow ? "" : ((line.entry as SceneLabel)?.text ?? "")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.ink
        font.pixelSize: Theme.fontBody
        lineHeight: 1.25
        // A line that names the player or one of their words stands out.
        background: Rectangle {
            visible: line.label ? MentionLink.matches(line.label, line.label.text) : false
            color: Theme.mention
            radius: 2
        }
    }

    Flow {
        width: line.width
        visible: line.isRow
        spacing: Theme.spacingSmall

        Repeater {
            // A trimmed entry is destroyed before its delegate goes.
            model: line.isRow && line.entry ? line.entry.entries : null
            delegate: CommandButton {
                id: logButton
                required property SceneNode entry
                button: logButton.entry as SceneButton
                topInset: 2
                bottomInset: 2
                leftPadding: Theme.spacing + 4
                rightPadding: Theme.spacing + 4
                font.pixelSize: Theme.fontSmall + 1
            }
        }
    }
}
