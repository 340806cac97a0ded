// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Jianghu

// A popup page of a kind this window has no view for: its title and its close control.
PopupFrame {
    contentHeight: note.implicitHeight

    Label {
        id: note
        width: parent.width
        text: qsTr("此页面尚在筹备中。")
        color: Theme.inkMuted
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
