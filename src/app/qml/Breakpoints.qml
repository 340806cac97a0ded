// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick

// Where the layouts change, by the window's size and never by the platform: a phone held upright,
// a phone held sideways, a tablet. And how wide a column of text or a form may grow, so that big
// screens centre content rather than stretch its lines.
QtObject {
    readonly property int tabletWidth: 960
    readonly property int tabletHeight: 600
    readonly property int landscapeWidth: 560
    // The widest a form, a page of text or a phone-style column grows.
    readonly property int readableWidth: 640

    function isTablet(width: real, height: real): bool {
        return width >= tabletWidth && height >= tabletHeight
    }
    function isLandscape(width: real, height: real): bool {
        return !isTablet(width, height) && width > height && width >= landscapeWidth
    }
    // A column of at most the readable width inside width, less margins on both sides.
    function readable(width: real, margin: real): real {
        return Math.max(0, Math.min(width - 2 * margin, readableWidth))
    }
}
