// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Jianghu

// A small section heading of the settings page.
RowLayout {
    id: heading
    property string text

    spacing: Theme.spacing

    Label {
        text: heading.text
        color: Theme.accent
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
