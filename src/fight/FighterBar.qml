// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// One bar of a fighter row: its caption, the bar drawn against its background's width and the
// numbers.
RowLayout {
    id: fighterBar
    property string caption
    property SceneImage bar: null
    property SceneImage background: null
    property SceneLabel numbers: null
    property color color: Theme.accent


    spacing: Theme.spacingSmall
    // Plain lookups, so these compile to C++ (Qt 6.4 compiles no optional chain).
    visible: fighterBar.bar !== null && fighterBar.bar.shown
    Accessible.name: AssistiveTech.naming
                     ? fighterBar.caption + " " + (fighterBar.numbers ? fighterBar.numbers.text : "")
                     : fighterBar.caption

    Label {
        text: fighterBar.caption
        color: Theme.inkMuted
        font.pixelSize: Theme.fontSmall
    }
    StatBar {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.scaled(14)
        bar: fighterBar.bar
        fullWidth: fighterBar.background !== null ? fighterBar.background.width : 0
        numbers: fighterBar.numbers
        color: fighterBar.color
    }
}
