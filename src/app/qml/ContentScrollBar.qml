// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A vertical scroll bar that shows at rest while the content is longer than its view, so the
// player sees there is more, and keeps a gutter of its own: while the content scrolls, a list
// narrows its rows by gutter, so the bar never lies over text or a control. Content whose height
// follows its width (wrapped text, a flow) keeps the bar's width free instead: narrowing it only
// while it scrolls would feed back into whether it scrolls.
ScrollBar {
    id: bar
    readonly property real gutter: bar.size < 1.0 ? bar.width : 0

    // Not before the view has a height: a view still being laid out would flash its bar.
    policy: bar.height > 0 && bar.size < 1.0 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
}
