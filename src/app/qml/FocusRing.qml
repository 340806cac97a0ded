// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Jianghu

// The keyboard focus ring: one frame over whichever control holds the focus when it came there
// by keyboard (Tab, Backtab or a shortcut), so a tap draws none. It rides on the control itself,
// so it scrolls, moves and clips with it.
Rectangle {
    id: ring
    // The window's active focus item.
    property Item target: null

    // The templates' types: a styled type such as Control would match only its own instances.
    readonly property int reason: (ring.target as T.Control)?.focusReason
                                  ?? (ring.target as T.TextField)?.focusReason
                                  ?? (ring.target as T.TextArea)?.focusReason
                                  ?? Qt.OtherFocusReason
    readonly property bool byKeyboard: ring.reason === Qt.TabFocusReason
                                       || ring.reason === Qt.BacktabFocusReason
                                       || ring.reason === Qt.ShortcutFocusReason

    parent: ring.byKeyboard ? ring.target : null
    visible: ring.byKeyboard
    // Just outside the control, so its own border and the ring do not merge into one line.
    anchors.fill: ring.parent
    anchors.margins: -ring.gap
    readonly property real gap: Theme.spacingSmall / 2
    z: 1000
    color: "transparent"
    radius: Theme.radius + ring.gap
    border.color: Theme.focus
    border.width: 3 * Theme.spacingSmall / 4
    Accessible.ignored: true
}
