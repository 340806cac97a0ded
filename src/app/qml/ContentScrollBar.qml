// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A vertical scroll bar that keeps a gutter of its own: while the content scrolls, the view
// narrows its rows by gutter, so the bar never lies over text or a control.
ScrollBar {
    readonly property real gutter: size < 1.0 ? width : 0
}
